/*
 * Runs an A* search: Find queues the start, takes entries by lowest estimated total and closes
 * each cell once, while CheckNode queues the walkable neighbours. When the end is taken, BuildPath
 * follows the parents back to the start. The queue and the closed set belong to the object and are
 * emptied for each search, so one object can run only one search at a time.
 */
#include "battle/pathfinding/astar.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "host/log.h"

namespace Vesk::ASartPathSearch {
namespace {

// Ten times the lengths 1 and about 1.4, so that costs stay whole numbers.
constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;

int Compare(int a, int b) { return (a > b) - (a < b); }

}  // namespace

// From (0, 0) to (3, 1) it is one diagonal and two straight steps, 14 + 20 = 34. It never exceeds
// the true cost, which is why a cell can be closed for good the first time it is taken.
int AStarUtilities::ManhattanLen(GridPos p1, GridPos p2) {
  const int dx = std::abs(p1.x - p2.x);
  const int dy = std::abs(p1.y - p2.y);
  return kDiagonalCost * std::min(dx, dy) + kStraightCost * std::abs(dx - dy);
}

bool AStarUtilities::IsLine(GridPos a, GridPos b) { return a.x == b.x || a.y == b.y; }

AStar::AStar() : pqNode(Compare) {}

std::optional<GridPath> AStar::Find(GridPos s, GridPos e) {
  if (!env) throw std::logic_error("the path search has no grid");

  closeDic.clear();
  pqNode.Clear();
  start = s;
  end = e;
  if (!env->IsInMap(end)) {
    host::log::Info("终点不在地图范围内");
    return std::nullopt;
  }
  // A start on an obstacle that is also the end passes, and yields a path of that one cell.
  if (!env->IsMoveable(end) && end != start) {
    host::log::Info("终点是障碍物且不是起点");
    return std::nullopt;
  }

  Open(start, nullptr, 0);
  while (!pqNode.Empty()) {
    // A cell may be queued several times; its cheapest entry comes first.
    const AStarNode head = pqNode.Dequeue();
    const auto [closed, is_new] = closeDic.try_emplace(head.pos, head);
    if (!is_new) continue;
    if (head.pos == end) return BuildPath(head);
    // Passes the copy in the map, not `head`: children keep its address as their parent, and a
    // std::map does not move its entries when others are added.
    CheckNode(closed->second);
  }
  host::log::Info("未找到路径或目标不可达");
  return std::nullopt;
}

void AStar::Open(GridPos pos, const AStarNode* parent, int gCost) {
  const AStarNode node{pos, parent, gCost, AStarUtilities::ManhattanLen(pos, end)};
  pqNode.Enqueue(node, node.fCost());
}

void AStar::CheckNode(const AStarNode& parent) {
  const std::vector<GridPos> neighbours = env->GetArroundCell(parent.pos);
  if (neighbours.empty()) host::log::Info("当前节点周围无可用路径：{}", parent.pos.ToString());

  for (const GridPos pos : neighbours) {
    if (!env->IsMoveable(pos) || closeDic.contains(pos)) continue;
    const int step = AStarUtilities::IsLine(pos, parent.pos) ? kStraightCost : kDiagonalCost;
    Open(pos, &parent, parent.gCost + step);
  }
}

GridPath AStar::BuildPath(const AStarNode& curNode) {
  GridPath path;
  for (const AStarNode* node = &curNode; node; node = node->parent) path.push_back(node->pos);
  std::ranges::reverse(path);
  return path;
}

}  // namespace Vesk::ASartPathSearch
