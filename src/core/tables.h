// The nine data tables, packaged as "Data/SOData/<class name>.json".
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/card_data.h"
#include "core/rows.h"
#include "host/handle.h"

// A table is loaded once and shared: its rows keep their addresses for the whole run, and a write
// into a row is seen by every later reader.
class SOData : public host::Referent {
 public:
  virtual void Describe(host::Fields& field) = 0;

  // The rest serves authoring; the running game never imports.
  void AssignCSVFile(std::string text) { CSVDataFile = std::move(text); }
  virtual void UpdateData();
  virtual std::string CSVFilePath() const;
  virtual void LoadCSVFile();
  virtual void ImportDataFromCSV();

 protected:
  std::optional<std::string> CSVDataFile;  // The file's text.
};

struct SOData_Shop final : SOData {
  std::vector<ShopItemData> ShopItems;

  void Describe(host::Fields& field) override {
    field.Rows("ShopItems", ShopItems, host::Unique{"Name", &ShopItemData::Name});
  }
};

struct SOData_Map final : SOData {
  std::vector<GameMapData> mapDatas;

  void Describe(host::Fields& field) override {
    field.Rows("mapDatas", mapDatas, host::Unique{"Id", &GameMapData::Id},
               host::Unique{"MapName", &GameMapData::MapName});
  }
};

struct SOData_Achievement final : SOData {
  std::vector<AchievementData> AchievementDataList;

  void Describe(host::Fields& field) override {
    field.Rows("AchievementDataList", AchievementDataList,
               host::Unique{"Name", &AchievementData::Name});
  }
};

struct SOData_Audio final : SOData {
  std::vector<AudioDataList> bgmDataLists;
  std::vector<AudioDataList> sfxDataLists;

  void Describe(host::Fields& field) override {
    field.Rows("bgmDataLists", bgmDataLists);
    field.Rows("sfxDataLists", sfxDataLists);
  }
};

struct SOData_ObjectPoolElement final : SOData {
  std::vector<ObjectPoolElementData> ObjectPoolelEmentList;

  void Describe(host::Fields& field) override {
    field.Rows("ObjectPoolelEmentList", ObjectPoolelEmentList);
  }
};

struct SOData_ObjectSpawn final : SOData {
  std::vector<ObjectSpawnData> ObjectSpawnDataList;

  void Describe(host::Fields& field) override {
    field.Rows("ObjectSpawnDataList", ObjectSpawnDataList);
  }
};

struct SOData_Card final : SOData {
  std::vector<CardData> CardDataList;

  // Null when there is no such card.
  CardData* FindByName(std::string_view name) {
    return FindRow(CardDataList, &CardData::Name, name);
  }
  CardData* FindById(int id) { return FindRow(CardDataList, &CardData::Id, id); }

  void Describe(host::Fields& field) override {
    field.Rows("CardDataList", CardDataList, host::Unique{"Id", &CardData::Id},
               host::Unique{"Name", &CardData::Name});
  }
};

struct SOData_Enemy final : SOData {
  std::vector<Enemy_Data> Enemy_Data_List;

  // Nothing reads the rows, so the table may have none.
  void Describe(host::Fields& field) override { field("Enemy_Data_List", Enemy_Data_List); }
};

struct SOData_Level final : SOData {
  std::vector<Level_Data> Level_Data_List;

  void Describe(host::Fields& field) override {
    field.Rows("Level_Data_List", Level_Data_List, host::Unique{"level_ID", &Level_Data::level_ID});
  }

  std::string CSVFilePath() const override;
  // A malformed line, or one with a level that an earlier line has, throws a host::RecordError with
  // its number; the rows before it stay. A file without its header or without a level is refused
  // whole, and the rows stay as they were.
  void ImportDataFromCSV() override;
};

// Where the table of class T is packaged: "Data/SOData/SOData_Card".
template <class T>
  requires std::derived_from<T, SOData>
std::string PackagedTablePath() {
  return "Data/SOData/" + host::TypeName(typeid(T));
}

// Reads the table packaged as "<path>.json" over `table`, the whole of it or nothing. So that an
// edited table cannot stop the game, a number outside the range of its field keeps the nearest
// bound, and a field missing or of the wrong kind its default; the first few of these findings are
// told in one line. A table that cannot be read is told and gives null.
std::unique_ptr<SOData> ReadPackagedTable(std::string_view path, std::unique_ptr<SOData> table);

// A table that failed to load is an empty handle: `->` on it is a logged error and never a crash,
// so only a reader that has something better to do needs to test it. Keep it as a handle.
struct Tables {
  host::Handle<::SOData_Shop> SOData_Shop;
  host::Handle<::SOData_Map> SOData_Map;
  host::Handle<::SOData_Achievement> SOData_Achievement;
  host::Handle<::SOData_Audio> SOData_Audio;
  host::Handle<::SOData_ObjectPoolElement> SOData_ObjectPoolElement;
  host::Handle<::SOData_ObjectSpawn> SOData_ObjectSpawn;
  host::Handle<::SOData_Card> SOData_Card;
  host::Handle<::SOData_Enemy> SOData_Enemy;
  host::Handle<::SOData_Level> SOData_Level;
};
