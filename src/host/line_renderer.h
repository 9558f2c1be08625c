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

    bool operator==(const Stop&) const = default;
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
  // A river is drawn every frame but moves once a level, so its bands are worked out again only
  // when what they are made of has changed.
  struct Bands {
    std::vector<Vec3> points;
    std::vector<Stop> profile;
    float overhang = 0;
    std::vector<Vec2> normals;
    MeshDraw mesh;
  };

  const Bands& CurrentBands() const;
  void DrawDrift(Painter& painter, const std::vector<Vec2>& normals) const;

  mutable Bands bands_;
};

}  // namespace host
