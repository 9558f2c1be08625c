/*
 * Makes the close button lead back to the main menu, with an optional click sound.
 */
#include "ui/menus/menu_page.h"

#include "core/audio_manager.h"

void MenuPage::ButtonSetting() {
  _closeButton = OnClick("Button/Button_Close", [this] {
    IfChangeState(true, UIStateType::MainMenu);
    if (close_sound_ == CloseSound::Click) PlayUISound("单击");
  });
}
