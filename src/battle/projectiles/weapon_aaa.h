// A thrown weapon: each time it is switched on it flies one arc, then switches itself off.
#pragma once

#include "host/object.h"

class WeaponAAA final : public host::Component {
 public:
  WeaponAAA(host::Object& blade, float flightSeconds)
      : childTransform(&blade), moveSpeed(flightSeconds) {}

  void SetMoveData(const host::Object& end) { endPoint = end.position(); }

  void OnEnable() override;
  void Update() override;

 private:
  host::Object* childTransform;  // Turned along the path.
  bool isActivate = false;
  host::Vec3 startPoint{0};
  host::Vec3 endPoint{0};
  host::Vec3 controlPoint{0};
  float elapsedTime = 0;
  float moveSpeed;  // The flight's seconds.
};
