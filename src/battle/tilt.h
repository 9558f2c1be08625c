// Leans flat pictures back so that they face the camera.
#pragma once

#include "host/object.h"

// The camera's pitch in degrees, which stands in for it on the board's front row.
inline constexpr float kBoardPitch = 65;
inline constexpr float kFrontRowMaxZ = 0.5f;

// Gives `object` the camera's pitch. At world z = 0 it does nothing and returns false.
bool TryTiltToCamera(host::Object& object, const host::Object& camera);

// The same, with a warning when it does nothing.
bool TiltToCamera(host::Object& object, const host::Object& camera);
