// What outlives a run: the shop, the maps, the achievements and the sound settings, a file each.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save_system.h"
#include "core/tables.h"
#include "framework/singleton.h"

struct SaveData_Shop {
  std::vector<ShopItemData> shopItems;
  int currentCoins = 0;

  void Describe(host::Fields& field);
};

struct SaveData_Map {
  std::vector<GameMapData> maps;
  int currentUnlockedMaxLevelIndex = 0;

  void Describe(host::Fields& field);
};

struct SaveData_Achievement {
  std::vector<AchievementData> AchievementDataList;

  void Describe(host::Fields& field);
};

struct SaveData_Other {
  bool MusicSoundOff_BGM = false;
  bool MusicSoundOff_SFX = false;
  float MusicVolume_BGM = 1;
  float MusicVolume_SFX = 1;

  void Describe(host::Fields& field);
};

class SaveManager_Shop final : public BaseSaveManager<SaveData_Shop> {
 public:
  // LoadData and SaveData both find the file by this name. Renaming it makes earlier saves look
  // missing, and no two managers may share a name, or each would overwrite the other's record.
  std::string_view SaveFileName() const override { return "ArchiveData_Shop.json"; }
  void Awake() override;

  // A call reads the whole file through LoadData, and also writes it when none can be read and the
  // defaults are complete.
  int GetData_CurrentCoins() const { return LoadData().currentCoins; }
  void SaveCoinCount(int coinCount);
  void SetData_IncreaseCurrentCoin(int amount);
  void SetData_DecreaseCurrentCoin(int amount);  // Not below 0.

  // The caller gets its own copy of the rows; changing it leaves the saved record as it was.
  std::vector<ShopItemData> GetShopItems() const { return LoadData().shopItems; }
  std::optional<ShopItemData> GetData_StroeItemData(std::string_view itemName) const;
  // Does nothing when the item is unknown, already bought or too dear.
  void SetData_PurchaseShopItem(std::string_view itemName);

 private:
  // On false, LoadData still returns what was filled in but does not save it, so a later run can
  // start again from the table's rows.
  bool InitializeData(SaveData_Shop& data) const override;

  host::Handle<SOData_Shop> data_StoreData;
  int initialCoins = 0;
};

class SaveManager_Map final : public BaseSaveManager<SaveData_Map> {
 public:
  std::string_view SaveFileName() const override { return "ArchiveData_Map.json"; }
  void Awake() override;

  std::optional<GameMapData> GetData_MapDataByID(int id) const;
  std::optional<GameMapData> GetData_MapDataByName(std::string_view mapName) const;
  void SetData_CompleteLevel(std::string_view mapName, int score);

 private:
  bool InitializeData(SaveData_Map& data) const override;

  host::Handle<SOData_Map> data_MapData;
};

class SaveManager_Achievement final : public BaseSaveManager<SaveData_Achievement> {
 public:
  std::string_view SaveFileName() const override { return "ArchiveData_Achievement.json"; }
  void Awake() override;

  std::optional<AchievementData> GetData_AccomplishmentData(
      std::string_view accomplishmentName) const;
  int GetData_CurrentAccomplishmentScore(std::string_view accomplishmentName) const;
  void SetData_AccomplishmentScore_Increase(std::string_view accomplishmentName, int amount);
  void SetData_AccomplishmentScore_Decrease(std::string_view accomplishmentName, int amount);
  SaveData_Achievement LoadGameDisposableData() const { return LoadData(); }

 private:
  bool InitializeData(SaveData_Achievement& data) const override;
  // `change` points to a member function of AchievementData that takes the amount, so raising and
  // lowering a score can share one path.
  void ChangeScore(std::string_view name, void (AchievementData::*change)(int), int amount);

  host::Handle<SOData_Achievement> accomplishmentDataList;
};

// Keeps the inherited Awake, whose LoadData call writes the file on a first run if InitializeData
// reports complete defaults.
class SaveManager_Other final : public BaseSaveManager<SaveData_Other> {
 public:
  std::string_view SaveFileName() const override { return "ArchiveData_Other.json"; }

  SaveData_Other GetData() const { return LoadData(); }
  void SetData(const std::function<void(SaveData_Other&)>& updateAction);

 private:
  bool InitializeData(SaveData_Other& data) const override;
};

class SaveManager final : public Singleton<SaveManager> {
 public:
  // These pointers are null until CreateManager is called on them, so nothing may go through them
  // before that.
  SaveManager_Shop* Shop = nullptr;
  SaveManager_Map* Map = nullptr;
  SaveManager_Achievement* Achievement = nullptr;
  SaveManager_Other* Other = nullptr;

  void InitializeManager();

 private:
  // T comes from the type of the pointer passed in: given `Shop`, this adds a named child object,
  // attaches a SaveManager_Shop to it and stores that component's address.
  template <class T>
  void CreateManager(T*& manager, std::string name) {
    manager = &object().AddChild(std::move(name)).Add<T>();
  }
};
