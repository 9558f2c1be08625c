/*
 * Runs each tween as a routine on its object, which sets the local position from the game clock,
 * frame by frame.
 */
#include "host/tween.h"

#include "host/routine.h"
#include "host/time.h"

namespace host {
namespace {

Routine Move(Object& object, Vec3 to, float seconds, Ease ease) {
  const Vec3 from = object.local_position;
  const double start = time::Now();
  // With `seconds` at zero or below the loop is skipped, so nothing divides by zero.
  for (float passed = 0; passed < seconds; passed = static_cast<float>(time::Now() - start)) {
    object.local_position = Lerp(from, to, Eased(ease, passed / seconds));
    co_await NextFrame();
  }
  object.local_position = to;
}

}  // namespace

void TweenLocalPosition(Object& object, Vec3 to, float seconds, Ease ease) {
  StartRoutine(object, Move(object, to, seconds, ease));
}

}  // namespace host
