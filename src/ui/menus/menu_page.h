// What the pages behind the main menu share: a close button that leads back to it.
#pragma once

#include "ui/ui_base_state.h"

class MenuPage : public UIBaseState {
 public:
  void ButtonSetting() override;

 protected:
  enum class CloseSound { None, Click };

  explicit MenuPage(CloseSound close_sound) : close_sound_(close_sound) {}

  host::Button* _closeButton = nullptr;

 private:
  CloseSound close_sound_;
};
