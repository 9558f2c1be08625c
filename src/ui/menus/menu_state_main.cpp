/*
 * Connects the main menu's buttons and the volume sliders of the settings page. Page buttons
 * change the state of this canvas's machine, whereas play and quit send messages for the game
 * manager's states.
 */
#include "ui/menus/menu_state_main.h"

#include "core/audio_manager.h"
#include "core/messages.h"
#include "ui/music_setting_helper.h"

void MenuState_Main::ButtonSetting() {
  _playButton = OnClick("Button/Play", [] {
    VeskEGameManager::ChangeToPlayState::SendEventMessage();
    PlayUISound("单击");
  });
  _shopButton = OpensPage("Button/Shop", UIStateType::Shop);
  _settingButton = OpensPage("Button/Setting", UIStateType::Setting);
  _instructionButton = OpensPage("Button/Instruction", UIStateType::Instruction);
  _leaderboardButton = OpensPage("Button/Leaderboard", UIStateType::Leaderboard);
  _achievementButton = OpensPage("Button/Achievement", UIStateType::Achievement);
  _mapButton = OpensPage("Button/Map", UIStateType::Map);
  _quitButton =
      OnClick("Button/Quit", [] { VeskEGameManager::ChangeToExitState::SendEventMessage(); });
}

// Captures `page` by value, so one handler body serves every page button after this call has
// returned.
host::Button* MenuState_Main::OpensPage(std::string_view path, UIStateType page) {
  return OnClick(path, [this, page] {
    IfChangeState(true, page);
    PlayUISound("单击");
  });
}

void MenuState_Setting::InitializeState() {
  // Gives the page its close button through the base before the sliders are wired.
  MenuPage::InitializeState();
  MusicSettingHelper::MusicSettings(Panel(), *AudioManager::Instance());
}
