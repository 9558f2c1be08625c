// A picture that fills its object's box, on a canvas or in the world.
#pragma once

#include <utility>

#include "host/visual.h"

namespace host {

class Image final : public Visual {
 public:
  explicit Image(Sprite picture = {}) : sprite(std::move(picture)) {}

  Sprite sprite;       // Without one, nothing is drawn unless `plain` is set.
  bool plain = false;  // Fill the box with the colour.
  Color color;

  // Above 0, the sprite is cut into thirds both ways: its corners are drawn at this size, and only
  // its edges and middle stretch.
  float border = 0;

  float fill() const { return fill_; }
  void SetFill(float amount);  // The share that is shown, from the left; clamped to 0..1.

  void Draw(Painter& painter) const override;

 private:
  float fill_ = 1;
};

}  // namespace host
