#include "desktop/input.h"

#include <utility>

namespace desktop {

using Events = std::vector<host::PointerEvent>;
using Kind = host::PointerEvent::Kind;

// SDL reports the first finger on the screen as a mouse, and leaves out any others.
Events Input::Translate(const SDL_Event& event, const Viewport& viewport) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      position_ = viewport.ToLogical({event.motion.x, event.motion.y});
      return {{Kind::Move, position_}};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      position_ = viewport.ToLogical({event.button.x, event.button.y});
      return OnButton(event.button);
    case SDL_MOUSEWHEEL: return {{Kind::Wheel, position_, event.wheel.preciseY}};
    case SDL_WINDOWEVENT: return OnWindow(event.window);
    default: return {};
  }
}

Events Input::OnButton(const SDL_MouseButtonEvent& button) {
  if (button.button != SDL_BUTTON_LEFT) return {};

  held_ = button.type == SDL_MOUSEBUTTONDOWN;
  if (held_) return {{Kind::Press, position_}};
  if (button.which == SDL_TOUCH_MOUSEID) return {{Kind::Release, position_}, {Kind::Leave}};
  return {{Kind::Release, position_}};
}

Events Input::OnWindow(const SDL_WindowEvent& change) {
  // A drag goes on outside the window, but its release would never come to one without the focus.
  if (change.event == SDL_WINDOWEVENT_LEAVE && !held_) return {{Kind::Leave}};
  if (change.event == SDL_WINDOWEVENT_FOCUS_LOST && std::exchange(held_, false)) {
    return {{Kind::Release, position_}, {Kind::Leave}};
  }
  return {};
}

}  // namespace desktop
