// Timed sequences: coroutines that the frame loop resumes, and delayed calls.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "host/handle.h"

namespace host {

// A coroutine that may `co_await` Seconds, NextFrame or another Routine.
// Take its parameters by value, and hold Handles to whatever may die while it waits.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    double wake_time = 0;
    std::int64_t wake_frame = 0;
    Routine* inner = nullptr;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
  };
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  // Runs the next step if it is due, and tells whether the routine has ended.
  bool Advance();

  bool await_ready() { return Advance(); }
  void await_suspend(Frame outer) { outer.promise().inner = this; }
  void await_resume() {}

 private:
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// Waits for so many seconds of game time, and at least until the next frame.
class Seconds : public std::suspend_always {
 public:
  explicit Seconds(float seconds) : seconds_(seconds) {}
  void await_suspend(Routine::Frame frame) const;

 private:
  float seconds_;
};

inline Seconds NextFrame() { return Seconds(0); }

// Runs the first step at once. The routine ends early when `owner` is destroyed.
void StartRoutine(const Referent& owner, Routine routine);

void CallAfter(const Referent& owner, float seconds, std::function<void()> call);

// For the engine.
void AdvanceRoutines();

}  // namespace host
