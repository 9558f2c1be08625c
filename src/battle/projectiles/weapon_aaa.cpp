/*
 * Flies an arc from where the weapon stands at its first Update after being enabled, and switches
 * the object off at the end. OnEnable resets the flight, so the object can be used again. The end
 * point has to be set before that first Update, which derives the arc from it.
 */
#include "battle/projectiles/weapon_aaa.h"

#include <utility>

#include "battle/bezier_curve_system.h"
#include "host/time.h"

void WeaponAAA::OnEnable() {
  isActivate = false;
  elapsedTime = 0;
}

void WeaponAAA::Update() {
  constexpr float kArcHeight = 2;
  if (!std::exchange(isActivate, true)) {
    startPoint = object().position();
    controlPoint = {(startPoint.x + endPoint.x) / 2, startPoint.y + kArcHeight, 0};
  }

  elapsedTime += host::time::Delta();
  // A flight time of 0 gives 1 at once, without a division by 0.
  const float t = elapsedTime < moveSpeed ? elapsedTime / moveSpeed : 1;
  object().SetPosition(BezierCurveSystem::QuadraticPoint(startPoint, endPoint, controlPoint, t));

  // The curve's derivative without its factor of 2, since only the direction matters.
  const host::Vec3 tangent = host::Lerp(controlPoint - startPoint, endPoint - controlPoint, t);
  childTransform->SetRotation(
      host::RotationFromEuler({0, 0, host::Heading(tangent.x, tangent.y) + 90}));
  if (t < 1) return;

  elapsedTime = 0;
  object().SetActive(false);
}
