// Moves an object to a new place over time.
#pragma once

#include "host/ease.h"
#include "host/object.h"

namespace host {

// Tweens of one object apply in the order they were started, so the later one wins.
void TweenLocalPosition(Object& object, Vec3 to, float seconds, Ease ease = Ease::OutQuad);

}  // namespace host
