/*
 * Sets up the states of the menu canvas or the battle canvas and switches between them.
 * Registration fills the panel map, which is then handed to each state before that state is
 * initialized. Once the first screen is entered, the manager listens for the end of the battle and
 * shows the win or lose panel.
 */
#include "ui/ui_manager.h"

#include <memory>

#include "battle/flow/game_play_manager.h"
#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/messages.h"
#include "framework/event_manager.h"
#include "host/platform.h"
#include "host/settings.h"
#include "ui/hud/play_state_main_play.h"
#include "ui/hud/play_state_panels.h"
#include "ui/menus/menu_state_achievement.h"
#include "ui/menus/menu_state_instructions.h"
#include "ui/menus/menu_state_main.h"
#include "ui/menus/menu_state_map.h"
#include "ui/menus/menu_state_shop.h"

// Files the state and its panel under the same key, which is how a state later finds its own panel
// by StateID.
template <class TState>
void UIManager::AddPanelState(UIStateType stateType, std::string_view panel) {
  AddState(stateType, std::make_unique<TState>());
  _panelDict[stateType] = &object().At(panel);
}

void UIManager::RegistrationState() {
  // The menu flag is tested first and so wins when both are set. With neither set, no state is
  // registered here and no music is started.
  if (_isMenu) {
    AddPanelState<MenuState_Main>(UIStateType::MainMenu, "Main");
    AddPanelState<MenuState_Shop>(UIStateType::Shop, "Shop");
    AddPanelState<MenuState_Setting>(UIStateType::Setting, "Setting");
    AddPanelState<MenuState_Instructions>(UIStateType::Instruction, "Instruction");
    AddPanelState<MenuState_Leaderboards>(UIStateType::Leaderboard, "Leaderboard");
    AddPanelState<MenuState_Achievement>(UIStateType::Achievement, "Achievement");
    AddPanelState<MenuState_Map>(UIStateType::Map, "Map");
    AudioManager::Instance()->PlayBGM("BGM", "主界面BGM");
  } else if (_isPlay) {
    AddPanelState<PlayState_MainPlay>(UIStateType::MainPlay, "MainPlay");
    AddPanelState<PlayState_Paue>(UIStateType::Paue, "Paue");
    AddPanelState<PlayState_Win>(UIStateType::Win, "Win");
    AddPanelState<PlayState_Lose>(UIStateType::Lose, "Lose");
    AudioManager::Instance()->PlayBGM("BGM", "关卡BGM");
  }
}

void UIManager::AssignObjectToState() {
  for (const Entry& entry : StateMachineTable) {
    // The cast to a reference throws std::bad_cast for a state that is not a UIBaseState, and it
    // stands outside the guard below.
    auto& state = dynamic_cast<UIBaseState&>(*entry.state);
    // Each state gets the whole map, not just its own panel, because entering one must hide all
    // the others. It has to come before InitializeState, whose button setup looks up the panel.
    state.InitializeState_UIPanels(_panelDict);
    // One broken page must not take the whole canvas with it.
    host::Guarded(state, [&] { state.InitializeState(); });
  }
  // Entered after every state has been initialized, so the first screen does not appear with its
  // buttons unconnected.
  if (_isMenu) {
    ChangeState(UIStateType::MainMenu);
  } else if (_isPlay) {
    ChangeState(UIStateType::MainPlay);
  }
  // Listening starts last, so a win or lose message cannot change the state before the first
  // screen has been entered.
  RegisterEvent();
}

void UIManager::Start() {
  // Both buttons are optional; a canvas without them leaves the pointers null.
  if (sl) {
    sl->on_click.Add(*this, [] {
      host::log::Info("sl");
      DataManager::Instance()->isSL = true;
    });
  }
  if (tz) {
    tz->on_click.Add(*this, [] {
      host::log::Info("tz");
      host::platform().OpenUrl(host::settings().video_url);
    });
  }
}

void UIManager::RegisterEvent() {
  // The two message types listed here match the branches of OnHandleEventMessage; a new one needs
  // both.
  EventManager::Instance()
      ->AddListener<VeskEGameManager::ChangeToWinState, VeskEGameManager::ChangeToOverState>(this);
}

void UIManager::OnHandleEventMessage(const IEventMessage& message) {
  if (message.Is<VeskEGameManager::ChangeToWinState>()) {
    ChangeState(UIStateType::Win);
  } else if (message.Is<VeskEGameManager::ChangeToOverState>()) {
    // The over message stands for a lost battle here, as a win has its own.
    ChangeState(UIStateType::Lose);
  }
}

void UIManager::SKIP_STATE() { GamePlayManager::Instance()->Skip_Game_state(); }
