// A unit's settings for looking ahead along a ray. No rule reads them.
#pragma once

#include "host/collider.h"
#include "host/component.h"

class CharacterRaycastDetection final : public host::Component {
 public:
  host::Handle<host::Object> _target;
  host::Handle<host::Object> _targetTransform;
  host::LayerMask _targetLayer = 0;
  float _rayDistance_Horizontal = 1;
  host::Vec2 _directionDistance{1, 0};
};
