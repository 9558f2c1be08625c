/*
 * Answers overlap and ray queries by testing the run's colliders one after another, and reports
 * new contacts with triggers. The overlap queries share one filter and sort, the ray queries one
 * search for the nearest box. ReportContacts keeps its pairs in the run's storage to compare them
 * at the next call.
 */
#include "host/physics.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "host/per_run.h"

namespace host::physics {
namespace {

using Contact = std::pair<Handle<Collider>, Handle<Collider>>;

struct Contacts {
  std::vector<Contact> touching;
};

template <class Test>
std::vector<Collider*> Overlapping(Vec3 centre, LayerMask layers, Test overlaps) {
  std::vector<Collider*> found;
  for (Collider* collider : PerRun<Colliders>().all) {
    if (collider->IsFoundBy(layers) && overlaps(*collider)) found.push_back(collider);
  }
  if (found.size() > 1) {
    std::ranges::stable_sort(found, {}, [centre](const Collider* collider) {
      // Measured to the object's position, not to the nearest point of its collider.
      return Distance(collider->object().position(), centre);
    });
  }
  return found;
}

template <class RayFor>
Collider* FirstBox(float reach, LayerMask layers, RayFor ray_for) {
  Collider* first = nullptr;
  for (BoxCollider* box : PerRun<Colliders>().boxes) {
    if (!box->IsFoundBy(layers)) continue;
    const std::optional<float> entry = box->Entry(ray_for(*box));
    if (!entry || *entry >= reach) continue;
    // Each hit shortens the reach, so a later box must be strictly nearer. With a reach of 10 and
    // entries at 6, 6 and 4, the first is taken, the second passed by and the third returned.
    reach = *entry;
    first = box;
  }
  return first;
}

}  // namespace

std::vector<Collider*> OverlapSphere(Vec3 centre, float radius, LayerMask layers) {
  return Overlapping(centre, layers, [&](const Collider& c) { return c.Overlaps(centre, radius); });
}

std::vector<Collider*> OverlapBox(const OrientedBox& box, LayerMask layers) {
  return Overlapping(box.centre, layers, [&](const Collider& c) { return c.Overlaps(box); });
}

Collider* Raycast(const Ray& ray) {
  return FirstBox(std::numeric_limits<float>::infinity(), kAllLayers,
                  [&](const BoxCollider&) { return ray; });
}

Collider* Raycast2D(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
  return FirstBox(distance, layers, [&](const BoxCollider& box) {
    // The ray is moved to each box's own depth, so that a difference in z cannot make it miss.
    return Ray{Vec3(origin, box.Bounds().centre.z), Vec3(Normalized(direction), 0)};
  });
}

void ReportContacts() {
  const Colliders& colliders = PerRun<Colliders>();
  std::vector<Contact> touching;
  for (Collider* trigger : colliders.all) {
    if (trigger->trigger_layers == 0 || !trigger->IsFoundBy(kAllLayers)) continue;
    for (BoxCollider* box : colliders.boxes) {
      if (box == trigger || !box->IsFoundBy(trigger->trigger_layers)) continue;
      if (trigger->Overlaps(box->Bounds())) touching.emplace_back(trigger, box);
    }
  }

  // The new pairs are stored before any hook runs, and the loop walks a local copy. A lasting
  // contact is reported once; a pair found apart by one call is reported again when it next
  // touches.
  const std::vector<Contact> before = std::exchange(PerRun<Contacts>().touching, touching);
  for (const Contact& contact : touching) {
    if (std::ranges::find(before, contact) != before.end()) continue;
    contact.first->object().Notify(&Component::OnTriggerEnter, *contact.second);
  }
}

}  // namespace host::physics
