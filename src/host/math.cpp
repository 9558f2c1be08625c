/*
 * Computes box unions and overlaps, and converts between Euler angles, quaternions and 2D affine
 * transforms. RotationFromEuler and EulerFromRotation must keep the same y, x, z order of factors,
 * or a rotation would not survive the way there and back.
 */
#include "host/math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/euler_angles.hpp>

namespace host {

Box Box::Union(const Box& other) const {
  const float left = std::min(x, other.x);
  const float top = std::min(y, other.y);
  return {left, top, std::max(x + width, other.x + other.width) - left,
          std::max(y + height, other.y + other.height) - top};
}

// Intersection clamps its sizes at 0, so boxes that only touch fail the strict test when `by` is
// 0.
bool Box::Overlaps(const Box& other, float by) const {
  const Box both = Intersection(other);
  return both.width > by && both.height > by;
}

Quat RotationFromEuler(Vec3 degrees) {
  if (degrees == Vec3(0)) return kNoRotation;

  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 EulerFromRotation(Quat rotation) {
  Vec3 angles;
  glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), angles.y, angles.x, angles.z);
  return glm::degrees(angles);
}

float Heading(float x, float y) { return glm::degrees(std::atan2(y, x)); }

Affine Placement(Vec2 position, float degrees, Vec2 scale) {
  const float cosine = std::cos(glm::radians(degrees));
  const float sine = std::sin(glm::radians(degrees));
  // With y down a positive angle turns clockwise: at 90 degrees the x axis becomes (0, 1).
  return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

}  // namespace host
