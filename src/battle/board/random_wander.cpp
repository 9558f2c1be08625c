/*
 * Walks the object at a steady speed, keeping its own height, until it is within 0.1 of the
 * target, and from then on sets it to a fresh random offset each frame.
 */
#include "battle/board/random_wander.h"

#include "host/random.h"
#include "host/time.h"

void RandomWander::Update() {
  // The flag is not cleared again, so a target changed after arrival is jumped to, not walked to.
  // Offsets start from targetPoint, not from the last position, so the trembling cannot drift
  // away.
  if (reachedTarget) {
    const float x = host::random::Cosmetic().Float(-jitterAmplitude, jitterAmplitude);
    const float z = host::random::Cosmetic().Float(-jitterAmplitude, jitterAmplitude);
    object().SetPosition(targetPoint + host::Vec3(x, 0, z));
    return;
  }

  constexpr float kArrivalDistance = 0.1f;
  const host::Vec3 position = object().position();
  const host::Vec3 goal(targetPoint.x, position.y, targetPoint.z);
  reachedTarget = host::Distance(position, goal) < kArrivalDistance;
  if (reachedTarget) return;

  object().SetPosition(position +
                       host::Normalized(goal - position) * moveSpeed * host::time::Delta());
}
