// Ambient motion: walks its object to a point, and lets it tremble there.
#pragma once

#include "host/object.h"

class RandomWander final : public host::Component {
 public:
  host::Vec3 targetPoint{3.5f, 0, 3.5f};
  float moveSpeed = 0.5f;
  float maxRotateAngle = 30;
  float jitterAmplitude = 0.1f;

  void Update() override;

 private:
  bool reachedTarget = false;
};
