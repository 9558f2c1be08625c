/*
 * Gives a widget its slide animation and moves it out of view by the same distance the animation
 * records, so the widget must already be in its final place and size.
 */
#include "content/hud/pieces.h"
#include "host/canvas.h"

namespace content::hud {
namespace {

constexpr float kClearance = 20;

}  // namespace

UIAnimation_Move& SlideInFromRight(host::Object& widget) {
  auto& slide = widget.Add<UIAnimation_Move>();
  slide.isLeftMoving = true;
  slide.moveDistance = host::kScreen.width - host::ScreenBoxOf(widget).x + kClearance;
  // Measured first and moved afterwards; the other order would record the wrong distance.
  widget.local_position.x += slide.moveDistance;
  return slide;
}

UIAnimation_Move& SlideInFromTop(host::Object& widget) {
  auto& slide = widget.Add<UIAnimation_Move>();
  slide.isBottomMoving = true;
  // A warning at y 122 and 88 high moves up by 122 + 88 + 20 = 230, leaving its lower edge 20
  // above the screen.
  slide.moveDistance = host::ScreenBoxOf(widget).y + widget.size.y + kClearance;
  widget.local_position.y += slide.moveDistance;
  return slide;
}

}  // namespace content::hud
