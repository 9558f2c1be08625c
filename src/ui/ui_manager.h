// The machine of a canvas: it keeps one state for each panel, and exactly one panel on show.
#pragma once

#include "framework/vesk_event.h"
#include "host/label.h"
#include "ui/ui_base_state.h"

class UIManager : public FSMStateMachine<UIStateType> {
 public:
  // Authored on the template. With both flags set it is the menu canvas.
  bool _isMenu = false;
  bool _isPlay = false;
  host::Label* Error_Text = nullptr;
  host::Button* sl = nullptr;  // Optional: switches the start-coin bonus on.
  host::Button* tz = nullptr;  // Optional: opens the video page.

  void Start() override;

  virtual void RegisterEvent();
  void OnHandleEventMessage(const IEventMessage& message);

  // A click handler for the battle canvas: skips the current level.
  void SKIP_STATE();

 protected:
  void RegistrationState() override;
  void AssignObjectToState() override;

 private:
  template <class TState>
  void AddPanelState(UIStateType stateType, std::string_view panel);

  UIBaseState::Panels _panelDict;
  [[maybe_unused]] bool isFristGame = false;
};
