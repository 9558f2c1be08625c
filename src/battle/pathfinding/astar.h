// The search for a shortest path over a grid, with straight and diagonal steps.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "battle/pathfinding/grid.h"
#include "battle/pathfinding/priority_queue.h"

namespace Vesk::ASartPathSearch {

using GridPath = std::vector<GridPos>;

namespace AStarUtilities {

inline constexpr GridPos left{-1, 0};
inline constexpr GridPos right{1, 0};
inline constexpr GridPos up{0, 1};
inline constexpr GridPos down{0, -1};
inline constexpr GridPos leftUp{-1, 1};
inline constexpr GridPos leftDown{-1, -1};
inline constexpr GridPos rightUp{1, 1};
inline constexpr GridPos rightDown{1, -1};

// Despite the name, the cost of the cheapest way over open ground, diagonals included.
int ManhattanLen(GridPos p1, GridPos p2);
bool IsLine(GridPos a, GridPos b);

}  // namespace AStarUtilities

struct AStarNode {
  GridPos pos;
  const AStarNode* parent = nullptr;  // In the closed set of the search.
  int gCost = 0;                      // From the start.
  int hCost = 0;                      // The estimate to the end.

  int fCost() const { return gCost + hCost; }
};

class AStar {
 public:
  const IGrid* env = nullptr;

  AStar();

  void SetEnv(const IGrid* grid) { env = grid; }

  // From `s` to `e`, both included. The start need not be walkable. Throws without an `env`.
  std::optional<GridPath> Find(GridPos s, GridPos e);

 private:
  void Open(GridPos pos, const AStarNode* parent, int gCost);
  void CheckNode(const AStarNode& parent);
  static GridPath BuildPath(const AStarNode& curNode);

  PathSearch::CollectionsEx::PriorityQueue<AStarNode, int> pqNode;
  std::map<GridPos, AStarNode> closeDic;
  GridPos start;
  GridPos end;
};

}  // namespace Vesk::ASartPathSearch

using Vesk::ASartPathSearch::AStar;
using Vesk::ASartPathSearch::GridPath;
