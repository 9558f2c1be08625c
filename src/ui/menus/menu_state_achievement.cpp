/*
 * Builds the achievement rows during initialization, one for each entry of the table. The table
 * supplies names, descriptions and sprites, while the save supplies the unlocked flags, matched by
 * the achievement's name. The rows are not refreshed afterwards, so a later change in the save
 * does not reach rows that are already built.
 */
#include "ui/menus/menu_state_achievement.h"

#include "core/data_manager.h"
#include "core/resource_manager.h"
#include "host/image.h"
#include "host/label.h"

void MenuState_Achievement::InitializeState() {
  MenuPage::InitializeState();
  LoadAchievement();
}

void MenuState_Achievement::LoadAchievement() {
  _achievementTransform = &Panel().At("AchievementList/ScrollView/Viewport/Content");
  _achievementInfoPanel = ResourceManager::Instance()->GO_UI_Achievement_InfoPanel;
  _achievementSaveManager = SaveManager::Instance()->Achievement;

  // Without the table the page keeps its panel and close button but gets no rows.
  const auto& table = DataManager::Instance()->SOData_Achievement;
  if (!table) {
    host::log::Warning("成就数据未分配！");
    return;
  }
  _achievementDataList = table->AchievementDataList;
  for (const AchievementData& achievement : _achievementDataList) {
    host::Object& row = ResourceManager::Instance()->InstantiateObject(_achievementInfoPanel,
                                                                       _achievementTransform);
    CreatAchievementData(row, achievement);
  }
}

void MenuState_Achievement::CreatAchievementData(host::Object& panel, const AchievementData& data) {
  // Sets the sprite and returns the image's object, so that the caller can pass it on to be shown
  // or hidden.
  const auto icon = [&](std::string_view path, const host::Sprite& sprite) -> host::Object& {
    auto& image = panel.At<host::Image>(path);
    image.sprite = sprite;
    return image.object();
  };
  panel.At<host::Label>("Text/Name").text = data.Name;
  panel.At<host::Label>("Text/Description").text = data.Description;
  UpdateAchievementData(
      icon("Image/Icon_0", data.image_Level_0), icon("Image/Icon_1", data.image_Level_1),
      icon("Image/Icon_2", data.image_Level_2), icon("Image/Icon_3", data.image_Level_3), data);
}

void MenuState_Achievement::UpdateAchievementData(host::Object& image0, host::Object& image1,
                                                  host::Object& image2, host::Object& image3,
                                                  const AchievementData& data) {
  // An achievement that the save lacks is shown by the flags of a default-constructed record.
  const AchievementData saved =
      _achievementSaveManager->GetData_AccomplishmentData(data.Name).value_or(AchievementData());
  // Icons 0 and 1 follow the same flag in opposite senses, so one of them shows at a time. Icons 2
  // and 3 follow their own flags: with levels 1 and 2 unlocked, icons 1 and 2 show together.
  image0.SetActive(!saved.unlocked_Level_1);
  image1.SetActive(saved.unlocked_Level_1);
  image2.SetActive(saved.unlocked_Level_2);
  image3.SetActive(saved.unlocked_Level_3);
}
