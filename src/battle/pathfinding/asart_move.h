// Keeps a path from a unit's cell to a target cell. It plans only; units fight without it.
#pragma once

#include <optional>

#include "battle/pathfinding/astar.h"
#include "host/component.h"

class ASartMapManager;
class AttackPointController;
class CharacterData;

class ASartMove final : public host::Component {
 public:
  std::optional<GridPath> path;  // A search that fails leaves the last one in place.
  int targetIndex = 0;           // The cell of `path` that is nearest to the unit.
  GridPos target_point;
  bool IsComplete = false;

  void Start() override { Initialize(); }
  void Initialize();

  void UpdataAttackPoint();
  void GetAndUpdateMovePath(GridPos targetCell);
  void MoveOver();

  GridPos CurrentPos() const { return currentPos; }
  void SetCurrentPos(GridPos vector2Int) { currentPos = vector2Int; }
  void SetAttackPointManager(AttackPointController* attackPointManager);

 private:
  host::Handle<ASartMapManager> _aStartManager;
  AStar _aStar;
  GridPos currentPos;
  host::Handle<AttackPointController> _attackPointManager;
  CharacterData* _characterData = nullptr;
};
