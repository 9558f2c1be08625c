/*
 * Converts points between the screen and the world through an orthographic camera, and finds that
 * camera among the top-level objects. ScreenToWorld and Projection apply the same centre, zoom and
 * flipped y in opposite directions, so a change to one needs its inverse in the other.
 */
#include "host/camera.h"

#include <stdexcept>

#include "host/per_run.h"
#include "host/scene.h"

namespace host {
namespace {

struct MainCamera {
  Handle<Camera> camera;
};

}  // namespace

std::optional<Vec3> Ray::AtHeight(float height) const {
  if (direction.y == 0) return std::nullopt;
  const float distance = (height - origin.y) / direction.y;
  // From y = 10 with a direction y of -0.5, height 0 lies 20 along the ray; from y = -10 it lies
  // at -20, behind the origin.
  if (distance < 0) return std::nullopt;

  const Vec3 hit = origin + direction * distance;
  return Vec3(hit.x, height, hit.z);
}

Camera* Camera::TryMain() {
  // Looked for on demand, so that creation hooks find it whatever their order.
  Handle<Camera>& main = PerRun<MainCamera>().camera;
  if (main) return main.get();
  // The walk does not stop at a match, so the last of several cameras wins.
  for (const Object* top : TopLevelObjects()) {
    if (auto* camera = top->TryGet<Camera>()) main = camera;
  }
  return main.get();
}

Camera& Camera::Main() {
  Camera* camera = TryMain();
  if (!camera) throw std::logic_error("the scene has no camera");
  return *camera;
}

Vec3 Camera::ScreenToWorld(Vec2 point) const {
  const Vec2 offset = (point - kScreen.centre()) / zoom_;
  return object().ToWorld({offset.x, -offset.y, 0});
}

Ray Camera::RayThrough(Vec2 point) const {
  return {ScreenToWorld(point), object().rotation() * Vec3(0, 0, 1)};
}

Vec2 Camera::WorldToScreen(Vec3 point) const { return Projection() * glm::vec4(point, 1); }

Mat4 Camera::Projection() const {
  const Mat4 view = glm::mat4_cast(glm::inverse(object().rotation())) *
                    glm::translate(Mat4(1), -object().position());
  return glm::scale(glm::translate(Mat4(1), Vec3(kScreen.centre(), 0)), {zoom_, -zoom_, 1}) * view;
}

}  // namespace host
