// A player's one way to act on the game: a pointer, and the time that passes while it is used.
#pragma once

#include <functional>

#include "host/engine.h"

namespace autoplay {

// Points are in logical screen units.
class Hand {
 public:
  // `after_frame` is called at the end of every frame.
  Hand(host::Engine& engine, int fps, std::function<void()> after_frame);

  double seconds_played() const { return static_cast<double>(frames_) / fps_; }
  int frames() const { return frames_; }

  void Wait(float seconds);  // A frame at the least.

  // Without any seconds, the whole gesture falls between two frames.
  void Drag(host::Vec2 from, host::Vec2 to, float seconds = 0.1f);
  void Tap(host::Vec2 point, float seconds = 0.05f) { Drag(point, point, seconds); }

  // As when a finger is lifted: nothing is pointed at any more.
  void Lift();

 private:
  int FramesIn(float seconds) const;
  void Step();

  host::Engine& engine_;
  int fps_;
  std::function<void()> after_frame_;
  int frames_ = 0;
};

}  // namespace autoplay
