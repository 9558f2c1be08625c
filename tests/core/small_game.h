// The core services over tiny tables and bare scenes, which a test may change before the launch.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/game_manager.h"
#include "core/tables.h"
#include "host/files.h"
#include "host/scene.h"
#include "host/storage.h"
#include "support/session.h"

inline std::unique_ptr<SOData> NewTable(std::string_view name) {
  if (name == "Shop") return std::make_unique<SOData_Shop>();
  if (name == "Map") return std::make_unique<SOData_Map>();
  if (name == "Achievement") return std::make_unique<SOData_Achievement>();
  if (name == "Audio") return std::make_unique<SOData_Audio>();
  if (name == "ObjectPoolElement") return std::make_unique<SOData_ObjectPoolElement>();
  if (name == "ObjectSpawn") return std::make_unique<SOData_ObjectSpawn>();
  if (name == "Card") return std::make_unique<SOData_Card>();
  if (name == "Enemy") return std::make_unique<SOData_Enemy>();
  if (name == "Level") return std::make_unique<SOData_Level>();
  throw std::invalid_argument(std::string(name));
}

class SmallGame : public testing::Test {
 protected:
  SmallGame() {
    options.settings.asset_dir = root.path() / "assets";
    options.settings.data_dir = root.path() / "saves";
    std::filesystem::create_directories(TableFile("Card").parent_path());
    std::filesystem::create_directories(options.settings.data_dir);
    // A row in each table that needs one, which a test replaces with its own.
    WriteTable("Shop", R"({"ShopItems": [{"Name": "酒爵"}]})");
    WriteTable("Map", R"({"mapDatas": [{"Id": 1, "MapName": "甲"}]})");
    WriteTable("Achievement", R"({"AchievementDataList": [{"Name": "百战"}]})");
    WriteTable("Audio", R"({
        "bgmDataLists": [{"audioListName": "BGM", "audioDataList": [{"audioCliName": "曲"}]}],
        "sfxDataLists": [{"audioListName": "UI", "audioDataList": [{"audioCliName": "响"}]}]})");
    WriteTable("ObjectPoolElement", R"({"ObjectPoolelEmentList": [{"prefab": "Spark"}]})");
    WriteTable(
        "ObjectSpawn",
        R"({"ObjectSpawnDataList": [{"ObjectPrefab": "Spark", "SpawnProbabilities": [1]}]})");
    WriteTable("Card", R"({"CardDataList": [{"Id": 1, "Name": "弓兵", "CurrentLevel": 1}]})");
    WriteTable("Enemy", "{}");
    WriteTable("Level", R"({"Level_Data_List": [{"level_ID": 1}]})");
  }

  static host::Library BareLibrary() {
    host::Library library;
    const auto bare = [](host::Object&) {};
    library.AddScene("1", [](host::Object& scene) { scene.AddChild("Flow").Add<GameManager>(); });
    library.AddScene("Menu", bare);
    library.AddScene("Play", bare);
    for (const std::string name :
         {"Canvas_Launch", "Canvas_Menu", "Canvas_Play", "Menu/InfoPanel_Achievement",
          "Menu/InfoPanel_Map", "Menu/InfoPanel_Ranking", "Menu/InfoPanel_Shop"}) {
      library.AddTemplate("Prefabs/UI/" + name, bare);
    }
    library.AddTemplate("Spark", bare);
    library.AddTemplate("Smoke", bare);
    return library;
  }

  // Starts a new run, on the saves of the last one, and goes as far as the menu.
  void Launch(host::Library library = BareLibrary()) {
    game.emplace(std::move(library), options);
    host::scenes::Load("1");
    game->Step(2);
  }

  std::filesystem::path TableFile(const std::string& name) const {
    return options.settings.asset_dir / ("Data/SOData/SOData_" + name + ".json");
  }
  std::filesystem::path SaveFile(const std::string& name) const {
    return options.settings.data_dir / ("ArchiveData_" + name + ".json");
  }
  // Writes the table as the game's writer would, every field that `text` leaves out at its
  // default, so that a test names only the fields that it is about.
  void WriteTable(const std::string& name, const std::string& text) const {
    const std::unique_ptr<SOData> table = NewTable(name);
    host::json::ReadWith(text, [&](host::Fields& fields) { fields.Visit(*table); });
    WriteTableText(name,
                   host::json::WriteWith(host::json::Layout::Compact,
                                         [&](host::Fields& fields) { fields.Visit(*table); }));
  }
  void WriteTableText(const std::string& name, const std::string& text) const {
    std::ofstream(TableFile(name)) << text;
  }
  // Both wait for what the running game has yet to write.
  void WriteSave(const std::string& name, const std::string& text) const {
    if (game) host::storage::Flush();
    std::ofstream(SaveFile(name)) << text;
  }
  std::string SaveText(const std::string& name) const {
    if (game) host::storage::Flush();
    return host::files::Read(SaveFile(name), host::files::kSave).text;
  }

  TempDir root;
  Session::Options options;
  std::optional<Session> game;
};

inline std::vector<std::string> NamesOf(const std::vector<host::Object*>& objects) {
  std::vector<std::string> names(objects.size());
  std::ranges::transform(objects, names.begin(), &host::Object::name);
  return names;
}
