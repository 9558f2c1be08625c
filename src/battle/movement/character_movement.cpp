/*
 * Moves a unit toward the stored position of an attack point, one axis per frame and only during a
 * fight. ActivateMovement has to come first, since SetTargetAttackPoint ignores a point while the
 * mover is inactive or has arrived. Arrival switches the mover off until it is activated again,
 * which the registry does for all when one is unregistered.
 */
#include "battle/movement/character_movement.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/flow/game_play_manager.h"
#include "battle/movement/attack_point_unified_manager.h"
#include "battle/rules.h"
#include "battle/units/character_data.h"
#include "host/physics.h"
#include "host/time.h"

namespace {

constexpr float kCloseEnough = 0.1f;

}  // namespace

void CharacterMovement::Start() {
  attackPointUnifiedManager = AttackPointUnifiedManager::Instance();
  attackPointUnifiedManager->RegisterCharacterMovement(this, isEnemy);
  _characterData = object().TryGet<CharacterData>();
}

void CharacterMovement::Update() {
  if (!isActivateMovement || !IsFighting()) return;

  if (isMoving) MoveTowardsTarget();
  if (targetLocked) {
    // Counts only while the mover is active in a fight, so arriving freezes the lock as it stands.
    lockTimer -= host::time::Delta();
    targetLocked = lockTimer > 0;
  }
}

void CharacterMovement::OnDestroy() {
  // The handle is null if Start never ran or the registry went first.
  if (attackPointUnifiedManager) attackPointUnifiedManager->UnregisterCharacterMovement(this);
}

void CharacterMovement::ActivateMovement() {
  isMoving = true;
  MovementCompleted = false;
  isActivateMovement = true;
  lockTimer = targetLockDuration;
}

void CharacterMovement::SetTargetAttackPoint(std::shared_ptr<AttackPointData> newTarget) {
  if (!isActivateMovement || MovementCompleted) return;

  targetPointData = std::move(newTarget);
  // A null target clears the old one and leaves the flags alone; a non-null one must hold a point
  // that still exists.
  if (!targetPointData) return;

  targetGridPosition = targetPointData->point->position();
  targetLocked = true;
  ActivateMovement();
}

void CharacterMovement::MoveTowardsTarget() {
  if (!targetPointData || !targetPointData->point) return;

  host::Vec3 position = object().position();
  const host::Vec3 gap = targetGridPosition - position;
  // Never past the point, or a long frame would swing to and fro across it for ever.
  const float reach = speed * host::time::Delta();
  // Both gaps can be under the tolerance while the distance is not; then the wider closes first.
  if (std::abs(gap.x) > std::min(kCloseEnough, std::abs(gap.z))) {
    position.x += std::clamp(gap.x, -reach, reach);
  } else {
    position.z += std::clamp(gap.z, -reach, reach);
  }
  object().SetPosition(position);

  // Height counts in this distance but is never adjusted, so the point must lie within 0.1 of the
  // unit's own height.
  if (host::Distance(position, targetGridPosition) < kCloseEnough) {
    isMoving = false;
    MovementCompleted = true;
    isActivateMovement = false;
  }
}

bool CharacterMovement::CheckForCollision() const {
  return std::ranges::any_of(host::physics::OverlapSphere(object().position(), _sphereRadius),
                             [this](const host::Collider* each) {
                               // The sphere is centred on the unit, so its own collider has to be
                               // left out.
                               return &each->object() != &object() && IsUnit(each->object());
                             });
}
