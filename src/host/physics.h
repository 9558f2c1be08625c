// Queries over the colliders as they are at that moment. Disabled and inactive ones are skipped.
#pragma once

#include <vector>

#include "host/collider.h"

namespace host::physics {

// Both give the collider whose object is nearest to the centre first, and of equals the oldest.
std::vector<Collider*> OverlapSphere(Vec3 centre, float radius, LayerMask layers = kAllLayers);
std::vector<Collider*> OverlapBox(const OrientedBox& box, LayerMask layers = kAllLayers);

// The first box on the ray.
Collider* Raycast(const Ray& ray);

// The first box on a ray in the x-y plane, whatever the box's z.
Collider* Raycast2D(Vec2 origin, Vec2 direction, float distance, LayerMask layers);

// For the engine.
void ReportContacts();

}  // namespace host::physics
