// Offers the registry the four points around a unit from which it can be attacked.
#pragma once

#include "host/component.h"
#include "host/object.h"

class AttackPointController final : public host::Component {
 public:
  bool isRandomResources = false;
  bool isEnemy = false;
  float detectionRadius = 0.1f;
  host::Handle<host::Object> AttackPoint_Front_1;
  host::Handle<host::Object> AttackPoint_Down_2;
  host::Handle<host::Object> AttackPoint_Up_3;
  host::Handle<host::Object> AttackPoint_Back_4;

  void Start() override;
  void OnDestroy() override;

  // Fills the points that are not set yet from the children of "AttackPoint".
  void UpdateAttackPoint();

  // `isHero` names the side that attacks from the points. An occupied one is left out for good.
  void RegisterPoints(bool isHero);
  bool IsCollidingWithHeroOrEnemy(const host::Object& point) const;
};
