#include "host/controls.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "host/canvas.h"
#include "host/log.h"
#include "host/per_run.h"
#include "host/pointer.h"
#include "host/scene.h"
#include "host/scroll_list.h"

namespace host {
namespace {

// The surfaces in the order they came, so that of two equally in front the first wins. A destroyed
// one leaves a hole, closed once holes are half of them: a scene of many cleared at once costs a
// time that grows with their number alone.
struct Surfaces {
  std::vector<Surface*> in_order;
  std::unordered_map<const Surface*, std::size_t> place;
  std::size_t holes = 0;

  void Add(Surface* surface) {
    if (place.emplace(surface, in_order.size()).second) in_order.push_back(surface);
  }

  void Remove(const Surface* surface) {
    const auto found = place.find(surface);
    if (found == place.end()) return;
    in_order[found->second] = nullptr;
    place.erase(found);
    if (++holes * 2 < in_order.size()) return;
    std::erase(in_order, nullptr);
    holes = 0;
    for (std::size_t i = 0; i < in_order.size(); ++i) place[in_order[i]] = i;
  }
};

struct Controls {
  Surfaces surfaces;
  std::vector<Callback<>> events;
};

bool IsClippedAt(const Object& widget, Vec2 point) {
  for (const Object* above = widget.parent(); above; above = above->parent()) {
    if (above->TryGet<ScrollList>() && !ScreenBoxOf(*above).Contains(point)) return true;
  }
  return false;
}

// The place among its siblings of each ancestor, from the top down; a greater one is drawn later.
std::vector<std::ptrdiff_t> DrawingRank(const Object& object) {
  const Object* parent = object.parent();
  std::vector<std::ptrdiff_t> rank = parent ? DrawingRank(*parent) : std::vector<std::ptrdiff_t>();
  const std::vector<Object*> siblings = parent ? parent->children() : TopLevelObjects();
  rank.push_back(std::ranges::find(siblings, &object) - siblings.begin());
  return rank;
}

}  // namespace

void Surface::Awake() { PerRun<Controls>().surfaces.Add(this); }

void Surface::OnDestroy() { PerRun<Controls>().surfaces.Remove(this); }

Surface* Surface::At(Vec2 point) {
  if (!kScreen.Contains(point)) return nullptr;

  Surface* front = nullptr;
  for (Surface* surface : PerRun<Controls>().surfaces.in_order) {
    if (!surface) continue;
    const Object& widget = surface->object();
    if (!widget.active() || !ScreenBoxOf(widget).Contains(point)) continue;
    if (!IsShown(widget) || IsClippedAt(widget, point)) continue;
    if (!front || DrawingRank(widget) > DrawingRank(front->object())) front = surface;
  }
  return front;
}

void Button::OnPointerDown() {
  // A press on a button inside this one belongs to the inner button alone.
  const Object* target = pointer::Target();
  pressed_ = target == &object() || !target->TryGet<Button>();
}

void Button::OnPointerUp() {
  if (!std::exchange(pressed_, false) || !hovered_) return;

  // A flick that ends in this frame is known to be a drag only after the per-frame hooks.
  PerRun<Controls>().events.emplace_back(*this, [this] {
    if (!pointer::IsClickCancelled()) on_click();
  });
}

void Button::Style(Look& look) const {
  constexpr Color kResting{0.92f, 0.92f, 0.92f};
  constexpr Color kPressed{0.7f, 0.7f, 0.7f};
  if (!hovered_) {
    look.tint = look.tint * kResting;
  } else if (pressed_ && !pointer::IsClickCancelled()) {
    look.tint = look.tint * kPressed;
    look.nudge.y += 3;
  } else {
    look.nudge.y -= 2;
  }
}

void Slider::SetValue(float value) {
  value = std::clamp(value, 0.f, 1.f);
  if (std::exchange(value_, value) != value) on_change(value);
}

void Slider::Update() {
  if (!dragging_) return;

  const Box track = ScreenBoxOf(object());
  const float value = (pointer::Position().x - track.x) / track.width;
  PerRun<Controls>().events.emplace_back(*this, [this, value] { SetValue(value); });
  dragging_ = pointer::IsHeld();
}

void Slider::LateUpdate() {
  if (knob) knob->local_position.x = (value_ - 0.5f) * object().size.x;
}

void RaiseControlEvents() {
  for (const Callback<>& event : std::exchange(PerRun<Controls>().events, {})) {
    if (event) Guarded(*event.owner(), event);
  }
}

}  // namespace host
