/*
 * Gives the pause, win and lose panels their buttons, sounds and control of the clock. The shared
 * base wires restart and return to menu, and calls BeforeLeavingBattle ahead of either message so
 * that a panel can undo its effects; only pause uses this.
 */
#include "ui/hud/play_state_panels.h"

#include "core/audio_manager.h"
#include "core/messages.h"
#include "host/time.h"
#include "ui/music_setting_helper.h"

void PlayState_Panel::ButtonSetting() {
  // Builds a click handler around one static send function. The handler holds the function pointer
  // by value, so it stays valid after leave_by is gone.
  const auto leave_by = [this](void (*send_message)()) {
    return [this, send_message] {
      BeforeLeavingBattle();
      send_message();
      PlayUISound("选中");
    };
  };
  _restartButton = OnClick("Button/Button_Restart",
                           leave_by(VeskEGameManager::ChangeToRestartState::SendEventMessage));
  _returnMenuButton = OnClick("Button/Button_ReturnMenu",
                              leave_by(VeskEGameManager::ChangeToMenuState::SendEventMessage));
}

void PlayState_Paue::InitializeState() {
  PlayState_Panel::InitializeState();
  MusicSettingHelper::MusicSettings(Panel(), *AudioManager::Instance());
}

void PlayState_Paue::Enter() {
  PlayState_Panel::Enter();
  host::time::SetScale(0);
  PlayUISound("暂停");
}

// Runs on the restart and menu buttons too, through BeforeLeavingBattle.
void PlayState_Paue::Exit() { host::time::SetScale(1); }

void PlayState_Paue::ButtonSetting() {
  // The base call wires restart and return to menu; without it this override would leave only the
  // close button.
  PlayState_Panel::ButtonSetting();
  _closeButton = OnClick("Button/Button_Close", [this] {
    IfChangeState(true, UIStateType::MainPlay);
    PlayUISound("解除暂停");
  });
}

void PlayState_Win::Enter() {
  PlayState_Panel::Enter();
  PlayUISound("游戏胜利");
}

void PlayState_Lose::Enter() {
  PlayState_Panel::Enter();
  PlayUISound("游戏失败");
}
