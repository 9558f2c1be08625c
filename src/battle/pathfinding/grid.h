// The board as the path search sees it: cells under integer keys.
#pragma once

#include <cmath>
#include <compare>
#include <string>
#include <vector>

#include "host/math.h"
#include "host/text.h"

namespace Vesk::ASartPathSearch {

// A cell's key. `x` counts along the world's z axis, and `y` along the world's x axis.
struct GridPos {
  int x = 0;
  int y = 0;

  // Halves go to the even neighbour.
  static GridPos Of(host::Vec3 world) {
    return {static_cast<int>(std::lrint(world.z)), static_cast<int>(std::lrint(world.x))};
  }
  host::Vec3 OnGround() const { return host::Vec3(y, 0, x); }
  std::string ToString() const { return host::Format("({}, {})", x, y); }

  auto operator<=>(const GridPos&) const = default;
};

class IGrid {
 public:
  virtual ~IGrid() = default;

  virtual bool IsInMap(GridPos pos) const = 0;
  virtual bool IsInMap(int x, int y) const = 0;
  virtual bool IsMoveable(GridPos pos) const = 0;
  virtual bool IsObstacle(GridPos pos) const = 0;

  // The cells that are one step away, walkable or not.
  virtual std::vector<GridPos> GetArroundCell(GridPos pos) const = 0;
};

}  // namespace Vesk::ASartPathSearch

using Vesk::ASartPathSearch::GridPos;
using Vesk::ASartPathSearch::IGrid;
