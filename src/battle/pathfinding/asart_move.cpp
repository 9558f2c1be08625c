/*
 * Plans a unit's way over the board: Initialize enters the unit in the manager's list and hands
 * the grid to the search, and UpdataAttackPoint then either ends the move or searches anew.
 * Initialize has to run first, since the search needs both the grid and the unit's starting cell.
 */
#include "battle/pathfinding/asart_move.h"

#include <algorithm>
#include <utility>

#include "battle/movement/attack_point_controller.h"
#include "battle/pathfinding/asart_map_manager.h"
#include "battle/units/character_data.h"
#include "host/log.h"

void ASartMove::Initialize() {
  _characterData = object().TryGet<CharacterData>();
  _aStartManager = ASartMapManager::Instance();
  _aStartManager->GetDataMoveObjectList().emplace_back(this);
  _aStar.env = _aStartManager.get();
  currentPos = GridPos::Of(object().position());
  host::log::Info("{}currentPos", currentPos.ToString());
}

void ASartMove::UpdataAttackPoint() {
  if (currentPos == target_point) {
    MoveOver();
    return;
  }
  GetAndUpdateMovePath(target_point);
  IsComplete = false;
  host::log::Info("寻找敌人位置");
}

void ASartMove::GetAndUpdateMovePath(GridPos targetCell) {
  if (!_aStartManager->IsMoveable(targetCell)) {
    host::log::Info("终点不可移动");
    return;
  }
  std::optional<GridPath> found = _aStar.Find(currentPos, targetCell);
  if (!found) {
    host::log::Info("没有找到可行路径");
    return;
  }

  const host::Vec3 ground = object().position() * host::Vec3(1, 0, 1);
  // The path holds at least its start, so there is a minimum. Of two cells equally near, the
  // earlier one is taken.
  const auto nearest = std::ranges::min_element(
      *found, {}, [ground](GridPos cell) { return host::Distance(cell.OnGround(), ground); });
  // Worked out before the move below, because the iterator belongs to the path in `found`.
  targetIndex = static_cast<int>(nearest - found->begin());
  path = std::move(found);
}

void ASartMove::MoveOver() {
  path.reset();
  targetIndex = 0;
  IsComplete = true;
}

void ASartMove::SetAttackPointManager(AttackPointController* attackPointManager) {
  // A null argument leaves the former manager in place.
  if (attackPointManager) _attackPointManager = attackPointManager;
}
