/*
 * Converts between screen points and the ground, and builds on that the helpers that stand
 * pictures there. Both directions share one anchor, the board's centre, and the scales kCellWidth
 * and kCellDepth, so they stay inverse only if changed together.
 */
#include "content/battle/stage.h"

#include <cmath>
#include <numbers>

#include "battle/tilt.h"
#include "host/collider.h"

namespace content {
namespace {

constexpr host::Vec3 kBoardCentre{3.5f, 0, 3.5f};
constexpr host::Vec2 kBoardCentreOnScreen{484, 418};

}  // namespace

// A cell's depth on the screen.
const float kCellDepth = kCellWidth * std::sin(kBoardPitch * std::numbers::pi_v<float> / 180);

host::Vec3 OnGround(host::Vec2 offset) {
  // Screen y grows downwards and z away from the viewer, hence the minus: an offset of {76, 0} is
  // one cell right.
  return {offset.x / kCellWidth, 0, -offset.y / kCellDepth};
}

host::Vec3 GroundAt(host::Vec2 point) {
  return kBoardCentre + OnGround(point - kBoardCentreOnScreen);
}

host::Vec2 OnScreen(host::Vec3 ground) {
  const host::Vec3 from_centre = ground - kBoardCentre;
  return kBoardCentreOnScreen + host::Vec2(from_centre.x * kCellWidth, -from_centre.z * kCellDepth);
}

host::Object& AddUpright(host::Object& parent, std::string name, host::Vec2 offset) {
  host::Object& child = parent.AddChild(std::move(name));
  // Holds only under a parent that is neither turned nor scaled, so not inside a sheet.
  child.local_position = OnGround(offset);
  child.local_euler.x = kBoardPitch;
  return child;
}

host::Object& AddSheet(host::Object& parent, std::string name, host::Vec2 offset) {
  host::Object& sheet = AddUpright(parent, std::move(name), offset);
  sheet.local_scale = host::Vec3(1 / kCellWidth);
  return sheet;
}

host::Object& AddScreenSheet(host::Object& parent, std::string name) {
  host::Object& sheet = AddSheet(parent, std::move(name));
  // Replaces the place that AddSheet gave it.
  sheet.local_position = GroundAt(host::kScreen.centre());
  sheet.size = host::kScreen.size();
  return sheet;
}

host::Image& ShowPicture(host::Object& object, host::Sprite sprite, host::Vec2 size) {
  object.size = size;
  return object.Add<host::Image>(std::move(sprite));
}

void AddHitArea(host::Object& object, float height) {
  object.Add<host::BoxCollider>(host::Vec3(0, height / 2, 0), host::Vec3(0.5f, height / 2, 0.5f));
}

}  // namespace content
