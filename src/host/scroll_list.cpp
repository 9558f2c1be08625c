/*
 * Lays children out in a grid and scrolls them within a clipped window. A press starts a drag, and
 * Update turns wheel and drag into one offset, clamps it and moves the content's object by it. The
 * grid's height follows from its child count and sets how far the list can scroll.
 */
#include "host/scroll_list.h"

#include <algorithm>
#include <cmath>

#include "host/canvas.h"
#include "host/pointer.h"

namespace host {
namespace {

constexpr float kWheelStep = 60;
constexpr float kDragThreshold = 8;
constexpr float kBarWidth = 6;
constexpr float kBarGrip = 14;

}  // namespace

float GridLayout::Height() const {
  // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
  const int rows = (static_cast<int>(object().child_count()) + columns_ - 1) / columns_;
  return std::max(0.f, static_cast<float>(rows) * (cell_.y + spacing_.y) - spacing_.y);
}

void GridLayout::LateUpdate() {
  int index = 0;
  for (std::size_t i = 0; i < object().child_count(); ++i) {
    Object& child = object().child(i);
    if (child.doomed()) continue;
    const Vec2 place(index % columns_, index / columns_);
    // Positions count from the middle of the box, so half its size comes off. With a box 300 wide
    // and cells 100 wide, column 0 lands at (100 - 300) / 2 = -100.
    const Vec2 centre = place * (cell_ + spacing_) + (cell_ - object().size) / 2.f;
    child.local_position = {centre.x, -centre.y, 0};
    ++index;
  }
}

float ScrollList::Range() const { return std::max(0.f, content->Height() - object().size.y); }

void ScrollList::OnPointerDown() {
  const Box box = ScreenBoxOf(object());
  const Vec2 press = pointer::Position();
  const bool on_bar = press.x > box.x + box.width - kBarGrip;
  // On the bar, content 1000 high in a box 250 high gives a rate of 4, so the box's height spans
  // all the content. Elsewhere -1 makes the content follow the pointer.
  drag_ = {press.y, offset_, on_bar ? content->Height() / box.height : -1};
}

void ScrollList::Update() {
  if (hovered_) offset_ -= pointer::Wheel() * kWheelStep;
  if (drag_) {
    const float pulled = pointer::Position().y - drag_->pointer_y;
    if (std::abs(pulled) > kDragThreshold) pointer::CancelClick();
    if (pointer::IsClickCancelled()) offset_ = drag_->offset + pulled * drag_->rate;
    if (!pointer::IsHeld()) drag_.reset();
  }
  // Clamped on every update, as the content may have shrunk since the last.
  offset_ = std::clamp(offset_, 0.f, Range());
  content->object().local_position.y = std::round(offset_);
}

void ScrollList::Style(Look& look) const {
  look.clip = look.clip.Intersection(ScreenBoxOf(object()));
}

void ScrollList::Draw(Painter& painter) const {
  // Also keeps an empty grid, whose height is 0, from reaching the division below.
  if (Range() <= 0) return;

  static const Sprite kPlain;
  const Vec2 size = object().size;
  const float share = size.y / content->Height();
  const Box track{size.x / 2 - kBarWidth, -size.y / 2, kBarWidth, size.y};
  const Box thumb{track.x, track.y + offset_ * share, kBarWidth, size.y * share};
  painter.Draw(kPlain, {.box = track, .color = bar_color.Faded(0.25f)});
  painter.Draw(kPlain, {.box = thumb, .color = bar_color});
}

}  // namespace host
