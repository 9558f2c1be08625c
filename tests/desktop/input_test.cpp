#include "desktop/input.h"

#include <gmock/gmock.h>

#include "support/session.h"

namespace desktop {
namespace {

namespace pointer = host::pointer;
using Kind = host::PointerEvent::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

SDL_Event Button(Uint32 type, int x, int y, Uint32 device = 0, Uint8 button = SDL_BUTTON_LEFT) {
  return {.button = {.type = type, .which = device, .button = button, .x = x, .y = y}};
}

SDL_Event WindowChange(Uint8 change) {
  return {.window = {.type = SDL_WINDOWEVENT, .event = change}};
}

class PointerInput : public testing::Test {
 protected:
  std::vector<Kind> Send(const SDL_Event& event) {
    std::vector<Kind> kinds;
    for (const host::PointerEvent& each : input_.Translate(event, Viewport({640, 480}))) {
      session_.engine().Send(each);
      kinds.push_back(each.kind);
    }
    session_.Step();
    return kinds;
  }

  Session session_;
  Input input_;
};

TEST_F(PointerInput, ADragOutlastsLeavingTheWindowButNotLosingTheFocus) {
  Send(Button(SDL_MOUSEBUTTONDOWN, 100, 70));
  EXPECT_EQ(pointer::Position(), host::Vec2(200, 20));  // Below a bar of 60.

  Send(Button(SDL_MOUSEBUTTONUP, 100, 70, 0, SDL_BUTTON_RIGHT));
  EXPECT_THAT(Send(WindowChange(SDL_WINDOWEVENT_LEAVE)), IsEmpty());
  EXPECT_TRUE(pointer::IsHeld());

  Send(WindowChange(SDL_WINDOWEVENT_FOCUS_LOST));
  EXPECT_FALSE(pointer::IsHeld());
  EXPECT_THAT(Send(WindowChange(SDL_WINDOWEVENT_LEAVE)), ElementsAre(Kind::Leave));
}

TEST_F(PointerInput, ALiftedFingerHoversOverNothing) {
  EXPECT_THAT(Send(Button(SDL_MOUSEBUTTONUP, 5, 99)), ElementsAre(Kind::Release));
  EXPECT_THAT(Send(Button(SDL_MOUSEBUTTONUP, 5, 99, SDL_TOUCH_MOUSEID)),
              ElementsAre(Kind::Release, Kind::Leave));
}

}  // namespace
}  // namespace desktop
