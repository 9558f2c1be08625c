/*
 * Tilts the "ICON" picture of every tile kind towards the main camera once, at the start, so it
 * does not matter which kind the tile shows.
 */
#include "battle/board/random_resources_controller.h"

#include "battle/tilt.h"
#include "host/camera.h"

void RandomResourcesController::Start() {
  m_Camera = &host::Camera::Main().object();
  for (const TileKind& kind : kTileKinds) {
    if (const host::Object* child = object().Find(kind.child)) RotationObject(child->At("ICON"));
  }
}

void RandomResourcesController::RotationObject(host::Object& objectTransform) const {
  TryTiltToCamera(objectTransform, *m_Camera);
}
