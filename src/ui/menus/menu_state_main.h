// The main menu, and its two pages that show no table: the settings and the leaderboard.
#pragma once

#include "ui/menus/menu_page.h"

class MenuState_Main final : public UIBaseState {
 public:
  void ButtonSetting() override;

 private:
  host::Button* OpensPage(std::string_view path, UIStateType page);

  host::Button* _playButton = nullptr;
  host::Button* _shopButton = nullptr;
  host::Button* _settingButton = nullptr;
  host::Button* _instructionButton = nullptr;
  host::Button* _leaderboardButton = nullptr;
  host::Button* _achievementButton = nullptr;
  host::Button* _mapButton = nullptr;
  host::Button* _quitButton = nullptr;
};

class MenuState_Setting final : public MenuPage {
 public:
  MenuState_Setting() : MenuPage(CloseSound::Click) {}

  void InitializeState() override;
};

// Shows its panel as authored.
class MenuState_Leaderboards final : public MenuPage {
 public:
  MenuState_Leaderboards() : MenuPage(CloseSound::None) {}
};
