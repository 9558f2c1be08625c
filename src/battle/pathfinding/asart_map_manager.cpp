/*
 * Gathers the scene's cells on Awake, first into a list and then into a map by grid key, and
 * answers the path search's questions from that map. The order matters, because a cell's key is
 * set while the list is filled. A position outside the map, or without a living cell, counts as an
 * obstacle.
 */
#include "battle/pathfinding/asart_map_manager.h"

#include "battle/pathfinding/asart_move.h"
#include "host/log.h"
#include "host/scene.h"

void ASartMapManager::Awake() {
  Singleton::Awake();
  InitializeGridCellList();
  InitializeCellMapList();
}

void ASartMapManager::InitializeGridCellList() {
  _cellList.clear();
  for (ASartCell* cell : host::FindComponents<ASartCell>()) {
    cell->InitializeGridCell();
    _cellList.emplace_back(cell);
  }
}

void ASartMapManager::InitializeCellMapList() {
  _cellMap.clear();
  for (const host::Handle<ASartCell>& cell : _cellList) {
    // When two cells round to the same key, the later one in the list replaces the earlier.
    if (cell) _cellMap[cell->gridPos] = cell;
  }
}

bool ASartMapManager::IsMoveable(GridPos pos) const {
  if (!IsInMap(pos)) {
    host::log::Warning("目标点 {} 不在地图内", pos.ToString());
    return false;
  }
  const auto found = _cellMap.find(pos);
  if (found == _cellMap.end() || !found->second) {
    host::log::Warning("目标点 {} 不存在于地图字典中", pos.ToString());
    return false;
  }
  return found->second->IsWalkable;
}

std::vector<GridPos> ASartMapManager::GetArroundCell(GridPos pos) const {
  std::vector<GridPos> neighbours;
  for (const int x : {pos.x - 1, pos.x, pos.x + 1}) {
    for (const int y : {pos.y - 1, pos.y, pos.y + 1}) {
      const GridPos candidate{x, y};
      const bool diagonal = x != pos.x && y != pos.y;
      // A corner may be cut, but nothing squeezes between two obstacles.
      if (diagonal && IsObstacle({x, pos.y}) && IsObstacle({pos.x, y})) continue;
      // Walkability is left to the caller. From the corner (0, 0), with open ground around it,
      // this keeps (0, 1), (1, 0) and (1, 1), in that order.
      if (candidate != pos && IsInMap(candidate)) neighbours.push_back(candidate);
    }
  }
  return neighbours;
}

void ASartMapManager::SetDataMoveObjectAttackPath() {
  for (const host::Handle<ASartMove>& mover : _moveObjectList) {
    if (mover) mover->UpdataAttackPoint();
  }
}
