// Two small physics probes. Each gives the object that it finds, or null.
#pragma once

#include "host/collider.h"

struct RaycastDetectionSystem {
  // The first object on a ray in the x-y plane; none when that is `ignoreTransform`.
  static host::Object* LinearDetect(host::Vec2 origin, host::Vec2 direction, float distance,
                                    host::LayerMask layer, host::Color debugColor = {},
                                    const host::Object* ignoreTransform = nullptr);

  static host::Object* RangeDetect3D(host::Vec3 origin, host::Vec3 halfExtents,
                                     host::LayerMask layer, host::Color debugColor = {});
};
