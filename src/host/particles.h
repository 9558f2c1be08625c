// Many copies of a picture that appear, drift and fade: rain, mist, leaves.
#pragma once

#include <utility>

#include "host/visual.h"

namespace host {

// Each particle is a function of its number and the clock, so there is nothing to simulate.
class Particles final : public Visual {
 public:
  // Lengths are in the object's own units, with y down.
  struct Recipe {
    Sprite sprite;
    Vec2 size{0};
    int count = 0;
    Box area;           // Where a particle is in the middle of its life.
    float seconds = 1;  // The length of that life.
    Vec2 velocity{0};
    float sway = 0;  // Of a wave up and down.
    float spin = 0;  // Degrees a second.
    float opacity = 1;
    bool additive = false;
  };

  explicit Particles(Recipe recipe) : recipe_(std::move(recipe)) {}

  void Draw(Painter& painter) const override;

 private:
  Recipe recipe_;
};

// For a visual that shows particles only at times.
void DrawParticles(Painter& painter, const Particles::Recipe& r);

}  // namespace host
