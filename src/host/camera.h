// The orthographic camera through which the world is seen and pointed at.
#pragma once

#include <optional>

#include "host/component.h"
#include "host/math.h"

namespace host {

struct Ray {
  Vec3 origin;
  Vec3 direction;

  // Where it meets the horizontal plane at `height`.
  std::optional<Vec3> AtHeight(float height) const;
};

// Sits on a top-level object and looks along its z axis.
class Camera final : public Component {
 public:
  explicit Camera(float screen_units_per_world_unit) : zoom_(screen_units_per_world_unit) {}

  static Camera* TryMain();
  static Camera& Main();  // Throws when the scene has none.

  Vec3 ScreenToWorld(Vec2 point) const;  // On the camera's own plane.
  Ray RayThrough(Vec2 point) const;
  Vec2 WorldToScreen(Vec3 point) const;
  Mat4 Projection() const;  // From the world to the screen.

 private:
  float zoom_;
};

}  // namespace host
