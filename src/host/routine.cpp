#include "host/routine.h"

#include <list>

#include "host/log.h"
#include "host/per_run.h"
#include "host/time.h"

namespace host {
namespace {

struct Running {
  Handle<const Referent> owner;
  Routine routine;

  // Whether it is over: finished, failed, or without an owner.
  bool Advance() {
    bool over = true;
    if (owner) Guarded(*owner, [&] { over = routine.Advance(); });
    return over;
  }
};

struct Routines {
  std::list<Running> running;
};

Routine Delayed(float seconds, std::function<void()> call) {
  co_await Seconds(seconds);
  call();
}

}  // namespace

bool Routine::Advance() {
  promise_type& promise = frame_.promise();
  if (promise.inner) {
    if (!promise.inner->Advance()) return false;
    promise.inner = nullptr;
  } else if (time::Frame() < promise.wake_frame || time::Now() < promise.wake_time) {
    return false;
  }
  frame_.resume();
  return frame_.done();
}

void Seconds::await_suspend(Routine::Frame frame) const {
  // Without this margin, rounding would make sixty sixtieths of a second one frame late.
  constexpr double kMargin = 1e-5;
  frame.promise().wake_time = time::Now() + seconds_ - kMargin;
  frame.promise().wake_frame = time::Frame() + 1;
}

void StartRoutine(const Referent& owner, Routine routine) {
  Running started{&owner, std::move(routine)};
  if (!started.Advance()) PerRun<Routines>().running.push_back(std::move(started));
}

void CallAfter(const Referent& owner, float seconds, std::function<void()> call) {
  StartRoutine(owner, Delayed(seconds, std::move(call)));
}

void AdvanceRoutines() {
  std::list<Running>& running = PerRun<Routines>().running;
  for (auto each = running.begin(); each != running.end();) {
    each = each->Advance() ? running.erase(each) : std::next(each);
  }
}

}  // namespace host
