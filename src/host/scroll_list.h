// Children laid out in rows, and a window that scrolls over them.
#pragma once

#include <optional>

#include "host/controls.h"

namespace host {

// Places its object's children in rows, from the top left corner of the object's box.
// An inactive child leaves a gap, so that its neighbours do not jump away under the pointer.
class GridLayout final : public Component {
 public:
  GridLayout(int columns, Vec2 cell, Vec2 spacing)
      : columns_(columns), cell_(cell), spacing_(spacing) {}

  float Height() const;

  void LateUpdate() override;

 private:
  int columns_;
  Vec2 cell_;
  Vec2 spacing_;
};

// Clips to its object's box and scrolls by wheel and by drag. `content` sits on a child that is as
// high as the box.
class ScrollList final : public Surface {
 public:
  GridLayout* content = nullptr;
  Color bar_color = kClear;  // Of the bar at the right edge that shows the position.

  void OnPointerEnter() override { hovered_ = true; }
  void OnPointerExit() override { hovered_ = false; }
  void OnPointerDown() override;
  void OnDisable() override { drag_.reset(); }
  void Update() override;
  void Style(Look& look) const override;
  void Draw(Painter& painter) const override;

 private:
  struct Drag {
    float pointer_y;
    float offset;
    float rate;  // How far the content scrolls for each unit that the pointer moves down.
  };

  float Range() const;

  bool hovered_ = false;
  float offset_ = 0;
  std::optional<Drag> drag_;
};

}  // namespace host
