/*
 * Links each screen's state to its canvas. The panels must be handed over before initialization,
 * since finding buttons already needs the state's own panel. Entering a state then enables its
 * canvas and disables those of the others.
 */
#include "ui/ui_base_state.h"

#include <stdexcept>
#include <utility>

host::Names NamesOf(UIStateType) {
  // Keep these in the order of the enumerators, so that each name stands at its state's value.
  static constexpr std::string_view kNames[] = {
      "MainMenu", "Shop",     "Setting", "Instruction", "Leaderboard", "Achievement",
      "Map",      "MainPlay", "Paue",    "Win",         "Lose"};
  return kNames;
}

void UIBaseState::InitializeState_UIPanels(const Panels& panels) {
  uiPanels.clear();
  for (const auto& [state, panel] : panels) {
    if (auto* canvas = panel->TryGet<host::Canvas>()) {
      uiPanels[state] = canvas;
    } else {
      // The state is left out of the map, so a later call to Panel() for it throws.
      host::log::Warning("面板 {} 上未找到 Canvas 组件！", host::NameOf(state));
    }
  }
}

void UIBaseState::InitializeState() {
  BaseFSMState::InitializeState();
  ButtonSetting();
}

void UIBaseState::Enter() {
  BaseFSMState::Enter();
  ChangeUIPanel(static_cast<UIStateType>(StateID));
}

void UIBaseState::ChangeUIPanel(UIStateType stateType) {
  // Runs before the check below, so a state without a canvas leaves every known panel hidden.
  // Disabling the canvas does not deactivate the panel's object.
  for (const auto& [state, canvas] : uiPanels) canvas->enabled = state == stateType;
  if (!uiPanels.contains(stateType)) {
    host::log::Warning("未找到对应状态的面板: {}", host::NameOf(stateType));
  }
}

host::Object& UIBaseState::Panel() const {
  const auto state = static_cast<UIStateType>(StateID);
  const auto found = uiPanels.find(state);
  if (found == uiPanels.end()) {
    throw std::runtime_error(host::Format("The state {} has no panel", host::NameOf(state)));
  }
  return found->second->object();
}

host::Button* UIBaseState::OnClick(std::string_view path, std::function<void()> handler) {
  auto& button = Panel().At<host::Button>(path);
  button.on_click.Add(*this, std::move(handler));
  return &button;
}
