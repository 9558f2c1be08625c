// The map page: fills its authored entries from the save. Every open map starts the same campaign.
#pragma once

#include "core/save_manager.h"
#include "ui/menus/menu_page.h"

class MenuState_Map final : public MenuPage {
 public:
  MenuState_Map() : MenuPage(CloseSound::None) {}

  void InitializeState() override;

 private:
  void LoadMapData();
  void SetData(host::Object& panel, const GameMapData& data);

  host::Handle<SaveManager_Map> _mapSaveManager;
};
