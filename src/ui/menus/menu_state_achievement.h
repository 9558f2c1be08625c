// The achievements page: each achievement of the table with the tiers that the save holds.
#pragma once

#include <span>

#include "core/save_manager.h"
#include "host/library.h"
#include "ui/menus/menu_page.h"

class MenuState_Achievement final : public MenuPage {
 public:
  MenuState_Achievement() : MenuPage(CloseSound::None) {}

  void InitializeState() override;

 private:
  void LoadAchievement();
  void CreatAchievementData(host::Object& panel, const AchievementData& data);
  // Reads the unlocked flags from the saved record found by `data.Name`; those in `data` itself
  // are not consulted.
  void UpdateAchievementData(host::Object& image0, host::Object& image1, host::Object& image2,
                             host::Object& image3, const AchievementData& data);

  // A view of the table's own list, not a copy, so it must not be used after that list is
  // destroyed or reallocated.
  std::span<const AchievementData> _achievementDataList;
  host::Object* _achievementTransform = nullptr;
  const host::Template* _achievementInfoPanel = nullptr;
  host::Handle<SaveManager_Achievement> _achievementSaveManager;
};
