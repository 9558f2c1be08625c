// The base of every screen: a state of its canvas's machine that shows one panel.
#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "framework/fsm.h"
#include "host/canvas.h"
#include "host/controls.h"

enum class UIStateType {
  MainMenu,
  Shop,
  Setting,
  Instruction,
  Leaderboard,
  Achievement,
  Map,
  MainPlay,
  Paue,
  Win,
  Lose,
};
host::Names NamesOf(UIStateType);

class UIBaseState : public BaseFSMState<UIStateType> {
 public:
  using Panels = std::map<UIStateType, host::Object*>;

  void InitializeState_UIPanels(const Panels& panels);
  void InitializeState() override;
  void Enter() override;

  // Finds the panel's buttons and gives them their handlers. Runs once.
  virtual void ButtonSetting() {}

  // Shows that state's panel and hides all others.
  void ChangeUIPanel(UIStateType stateType);

 protected:
  // This state's own panel. Throws when it has no canvas.
  host::Object& Panel() const;

  // Adds a handler to the button at `path` under this state's panel, and gives the button.
  host::Button* OnClick(std::string_view path, std::function<void()> handler);

  std::map<UIStateType, host::Canvas*> uiPanels;
};
