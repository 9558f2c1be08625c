/*
 * Reduces a physics query to one object, the owner of the collider found, or null; the debug
 * colours are not used.
 */
#include "core/raycast_detection_system.h"

#include "host/log.h"
#include "host/physics.h"

host::Object* RaycastDetectionSystem::LinearDetect(host::Vec2 origin, host::Vec2 direction,
                                                   float distance, host::LayerMask layer,
                                                   host::Color /*debugColor*/,
                                                   const host::Object* ignoreTransform) {
  const host::Collider* hit = host::physics::Raycast2D(origin, direction, distance, layer);
  if (!hit) return nullptr;
  // The ray is not cast again past the ignored object, so whatever lies behind it goes unseen.
  if (&hit->object() == ignoreTransform) {
    host::log::Info("Raycast 检测到自身，忽略该检测结果");
    return nullptr;
  }
  return &hit->object();
}

host::Object* RaycastDetectionSystem::RangeDetect3D(host::Vec3 origin, host::Vec3 halfExtents,
                                                    host::LayerMask layer,
                                                    host::Color /*debugColor*/) {
  const auto hits = host::physics::OverlapBox({origin, halfExtents}, layer);
  // Takes whichever hit the query lists first; distance is not compared here.
  return hits.empty() ? nullptr : &hits.front()->object();
}
