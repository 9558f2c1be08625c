/*
 * Turns gestures into pointer events and moves the game's clock in fixed steps of 1/fps, whatever
 * the real time.
 */
#include "autoplay/hand.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace autoplay {

using Kind = host::PointerEvent::Kind;

Hand::Hand(host::Engine& engine, int fps, std::function<void()> after_frame)
    : engine_(engine), fps_(fps), after_frame_(std::move(after_frame)) {}

void Hand::Wait(float seconds) {
  for (int left = std::max(FramesIn(seconds), 1); left > 0; --left) Step();
}

void Hand::Drag(host::Vec2 from, host::Vec2 to, float seconds) {
  engine_.Send({Kind::Press, from});
  const int frames = FramesIn(seconds);
  // With no frames the loop is skipped, and so is the division by zero. The release is not
  // followed by a step, so callers wait afterwards.
  for (int frame = 1; frame <= frames; ++frame) {
    Step();
    const float share = static_cast<float>(frame) / static_cast<float>(frames);
    engine_.Send({Kind::Move, host::Lerp(from, to, share)});
  }
  engine_.Send({Kind::Release, to});
}

void Hand::Lift() { engine_.Send({Kind::Leave}); }

int Hand::FramesIn(float seconds) const {
  // Rounds up: 0.05 seconds at 30 fps is 1.5 frames, so 2.
  return static_cast<int>(std::ceil(seconds * static_cast<float>(fps_)));
}

void Hand::Step() {
  engine_.Step(1 / static_cast<float>(fps_));
  engine_.TakeSounds();  // Or they would pile up.
  ++frames_;
  after_frame_();
}

}  // namespace autoplay
