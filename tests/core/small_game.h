// The core services over tiny tables and bare scenes, which a test may change before the launch.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/game_manager.h"
#include "host/files.h"
#include "host/scene.h"
#include "support/session.h"

class SmallGame : public testing::Test {
 protected:
  SmallGame() {
    options.settings.asset_dir = root.path() / "assets";
    options.settings.data_dir = root.path() / "saves";
    std::filesystem::create_directories(TableFile("Card").parent_path());
    std::filesystem::create_directories(options.settings.data_dir);
    for (const char* name : {"Shop", "Map", "Achievement", "Audio", "ObjectPoolElement",
                             "ObjectSpawn", "Card", "Enemy", "Level"}) {
      WriteTable(name, "{}");
    }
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
  void WriteTable(const std::string& name, const std::string& text) const {
    std::ofstream(TableFile(name)) << text;
  }
  void WriteSave(const std::string& name, const std::string& text) const {
    std::ofstream(SaveFile(name)) << text;
  }
  std::string SaveText(const std::string& name) const {
    return host::files::Read(SaveFile(name)).text;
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
