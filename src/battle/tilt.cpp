/*
 * Copies the camera's local pitch onto an object and leaves its other angles alone.
 */
#include "battle/tilt.h"

#include <cmath>
#include <limits>

#include "host/log.h"

bool TryTiltToCamera(host::Object& object, const host::Object& camera) {
  // About 1.1e-44, so in practice only a z of exactly 0 is refused; 0.001 passes.
  constexpr float kZero = 8 * std::numeric_limits<float>::denorm_min();
  if (std::abs(object.position().z) < kZero) return false;

  object.local_euler.x = camera.local_euler.x;
  return true;
}

bool TiltToCamera(host::Object& object, const host::Object& camera) {
  if (TryTiltToCamera(object, camera)) return true;

  host::log::Warning("Current Z is zero, skipping rotation update to prevent division by zero.");
  return false;
}
