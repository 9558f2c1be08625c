// A thick line through a list of points, in the x-y plane of its object.
#pragma once

#include <span>
#include <vector>

#include "host/visual.h"

namespace host {

// For each point of a line, the unit vector across the line, pointing to its left.
std::vector<Vec2> NormalsOf(std::span<const Vec3> points);

class LineRenderer final : public Visual {
 public:
  // The line's colour at a distance from its middle; between two stops the colours blend.
  struct Stop {
    float offset;
    Color color;
  };

  // Pictures that drift along the line.
  struct Drift {
    Sprite sprite;
    Vec2 size{0};
    int count = 0;
    float spread = 0;   // How far from the middle they go.
    float seconds = 1;  // From end to end.
  };

  std::vector<Vec3> points;
  std::vector<Stop> profile;  // From the middle outward; both sides are alike.
  float overhang = 0;         // How far it runs straight on past each end.
  Drift drift;

  void Draw(Painter& painter) const override;

 private:
  void DrawDrift(Painter& painter, const std::vector<Vec2>& normals) const;
};

}  // namespace host
