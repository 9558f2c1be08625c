// Collects the board's cells into the grid that paths are searched over.
#pragma once

#include <map>
#include <vector>

#include "battle/pathfinding/asart_cell.h"
#include "battle/pathfinding/grid.h"
#include "battle/rules.h"
#include "framework/singleton.h"

class ASartMove;

class ASartMapManager final : public Singleton<ASartMapManager>, public IGrid {
 public:
  // Valid keys run from 0 to one less than these; x is held against the width, y against the
  // height.
  int width = kBoardCells;
  int height = kBoardCells;

  // Makes every cell walkable.
  void Awake() override;
  void InitializeGridCellList();
  // Needs the list and the keys that InitializeGridCellList leaves behind.
  void InitializeCellMapList();

  bool IsInMap(GridPos pos) const override { return IsInMap(pos.x, pos.y); }
  bool IsInMap(int x, int y) const override { return x >= 0 && x < width && y >= 0 && y < height; }
  // Answers false with a logged warning when the position is outside the map or has no cell, so it
  // may be asked about any key.
  bool IsMoveable(GridPos pos) const override;
  bool IsObstacle(GridPos pos) const override { return !IsMoveable(pos); }
  std::vector<GridPos> GetArroundCell(GridPos pos) const override;

  // A reference, because each mover adds its own handle. Handles of lost movers stay in the list,
  // so a loop has to test each one.
  std::vector<host::Handle<ASartMove>>& GetDataMoveObjectList() { return _moveObjectList; }
  void SetDataMoveObjectAttackPath();

 private:
  std::vector<host::Handle<ASartCell>> _cellList;
  std::map<GridPos, host::Handle<ASartCell>> _cellMap;
  std::vector<host::Handle<ASartMove>> _moveObjectList;
};
