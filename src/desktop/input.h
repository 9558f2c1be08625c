// Turns the window's mouse and touch events into the game's one pointer.
#pragma once

#include <vector>

#include "desktop/sdl.h"
#include "desktop/viewport.h"
#include "host/pointer.h"

namespace desktop {

class Input {
 public:
  std::vector<host::PointerEvent> Translate(const SDL_Event& event, const Viewport& viewport);

 private:
  std::vector<host::PointerEvent> OnButton(const SDL_MouseButtonEvent& button);
  std::vector<host::PointerEvent> OnWindow(const SDL_WindowEvent& change);

  host::Vec2 position_{0};
  bool held_ = false;
};

}  // namespace desktop
