// A text inside its object's box.
#pragma once

#include <string>
#include <utility>

#include "host/object.h"
#include "host/visual.h"

namespace host {

// Each draw passes the current text, style and object size, with the box centred on the object's
// own origin, so a change needs no further call.
class Label final : public Visual {
 public:
  explicit Label(std::string first_text = "", TextStyle text_style = {})
      : text(std::move(first_text)), style(text_style) {}

  std::string text;
  TextStyle style;

  void Draw(Painter& painter) const override {
    painter.Draw(text, Box::Around(Vec2(0), object().size), style);
  }
};

}  // namespace host
