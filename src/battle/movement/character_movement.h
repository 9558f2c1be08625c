// Walks a unit to an attack point, first along x and then along z. It rests until it is given a
// point; in a fight units are moved by Character_Move_action instead.
#pragma once

#include <memory>

#include "host/component.h"
#include "host/math.h"

class AttackPointUnifiedManager;
class CharacterData;
struct AttackPointData;

class CharacterMovement final : public host::Component {
 public:
  bool isEnemy = false;
  float speed = 5;
  std::shared_ptr<AttackPointData> targetPointData;
  host::Vec3 targetGridPosition{0};  // Where the point was when it was assigned.
  bool isMoving = false;
  bool MovementCompleted = false;
  float targetLockDuration = 1.5f;
  float lockTimer = 0;
  bool targetLocked = false;
  bool isActivateMovement = false;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ActivateMovement();
  void SetTargetAttackPoint(std::shared_ptr<AttackPointData> newTarget);
  void MoveTowardsTarget();

  // Whether it touches another unit.
  bool CheckForCollision() const;

 private:
  host::Handle<AttackPointUnifiedManager> attackPointUnifiedManager;
  CharacterData* _characterData = nullptr;
  float _sphereRadius = 0.49f;
};
