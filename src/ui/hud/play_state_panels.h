// The three panels that cover the HUD: pause, and the two ends of a campaign.
#pragma once

#include "host/controls.h"
#include "ui/ui_base_state.h"

// A panel from which the player can restart the battle or go back to the menu.
class PlayState_Panel : public UIBaseState {
 public:
  void ButtonSetting() override;

 protected:
  virtual void BeforeLeavingBattle() {}

 private:
  host::Button* _restartButton = nullptr;
  host::Button* _returnMenuButton = nullptr;
};

class PlayState_Paue final : public PlayState_Panel {
 public:
  void InitializeState() override;
  void Enter() override;
  void Exit() override;
  void ButtonSetting() override;

 private:
  // A scene change ends the canvas without Exit, and would leave the clock stopped.
  void BeforeLeavingBattle() override { Exit(); }

  host::Button* _closeButton = nullptr;
};

class PlayState_Win final : public PlayState_Panel {
 public:
  void Enter() override;
};

class PlayState_Lose final : public PlayState_Panel {
 public:
  void Enter() override;
};
