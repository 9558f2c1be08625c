/*
 * Turns queued events into the pointer's state and into hooks on the objects beneath it. Queue
 * only stores; Dispatch takes a share of the events, picks what is under the pointer, then sends
 * exits, enters, a press or a release, in that order. The accessors read the state that Dispatch
 * leaves in the run's storage.
 */
#include "host/pointer.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "host/camera.h"
#include "host/controls.h"
#include "host/per_run.h"
#include "host/physics.h"

namespace host::pointer {
namespace {

using Chain = std::vector<Handle<Object>>;

struct Pointer {
  std::deque<PointerEvent> queue;
  Vec2 position{0};
  float wheel = 0;
  bool present = false;
  bool held = false;
  bool released = false;
  bool over_ui = false;
  bool click_cancelled = false;
  Chain hovered;  // The target first, then a widget's ancestors.
  Chain pressed;
};

void TakeEvents(Pointer& state) {
  using Kind = PointerEvent::Kind;
  state.wheel = 0;
  while (!state.queue.empty()) {
    const PointerEvent event = state.queue.front();
    state.queue.pop_front();
    // A Leave keeps the last position but stops Pick from finding anything there.
    state.present = event.kind != Kind::Leave;
    if (state.present) state.position = event.position;
    state.wheel += event.wheel;
    // Only the kind that changes `held` ends the loop; a second Press while held is consumed
    // without effect. Given Move, Press, Release, one call takes the first two and the next call
    // the Release, so a quick click is not lost.
    if (event.kind == (state.held ? Kind::Release : Kind::Press)) {
      state.held = !state.held;
      return;
    }
  }
}

Chain Pick(Pointer& state) {
  const Surface* surface = state.present ? Surface::At(state.position) : nullptr;
  state.over_ui = surface != nullptr;

  Chain chain;
  if (surface) {
    // The chain climbs to the root, so a widget's ancestors get the pointer hooks too, whereas a
    // collider's object stands alone.
    for (Object* each = &surface->object(); each; each = each->parent()) chain.emplace_back(each);
  } else if (const Camera* camera = state.present ? Camera::TryMain() : nullptr) {
    const Collider* hit = physics::Raycast(camera->RayThrough(state.position));
    if (hit) chain.emplace_back(&hit->object());
  }
  return chain;
}

void Notify(const Chain& chain, void (Component::*hook)(), const Chain& except = {}) {
  for (const Handle<Object>& object : chain) {
    // Skips objects that have died and those in both chains: moving between two children of one
    // panel sends the panel neither exit nor enter.
    if (object && std::ranges::find(except, object) == except.end()) object->Notify(hook);
  }
}

}  // namespace

Vec2 Position() { return PerRun<Pointer>().position; }
bool IsHeld() { return PerRun<Pointer>().held; }
bool WasReleased() { return PerRun<Pointer>().released; }
float Wheel() { return PerRun<Pointer>().wheel; }
bool IsOverUi() { return PerRun<Pointer>().over_ui; }
void CancelClick() { PerRun<Pointer>().click_cancelled = true; }
bool IsClickCancelled() { return PerRun<Pointer>().click_cancelled; }
void Queue(const PointerEvent& event) { PerRun<Pointer>().queue.push_back(event); }

Object* Target() {
  const Chain& hovered = PerRun<Pointer>().hovered;
  return hovered.empty() ? nullptr : hovered.front().get();
}

void Dispatch() {
  Pointer& state = PerRun<Pointer>();
  const bool was_held = state.held;
  TakeEvents(state);
  state.released = was_held && !state.held;

  // Pick runs before the exchange, as its argument, and also sets `over_ui`.
  const Chain before = std::exchange(state.hovered, Pick(state));
  Notify(before, &Component::OnPointerExit, state.hovered);
  Notify(state.hovered, &Component::OnPointerEnter, before);

  if (state.held && !was_held) {
    state.click_cancelled = false;
    // Remembered so that OnPointerUp goes to what was pressed, even if the pointer has since moved
    // elsewhere.
    state.pressed = state.hovered;
    Notify(state.pressed, &Component::OnPointerDown);
  }
  // `click_cancelled` is cleared only by the next press, so a hook called here can still read it.
  if (state.released) Notify(std::exchange(state.pressed, {}), &Component::OnPointerUp);
}

}  // namespace host::pointer
