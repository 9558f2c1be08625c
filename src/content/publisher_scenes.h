// The publisher's scenes, "Splash" and "Home". They lead to the first scene, so no manager exists
// yet.
#pragma once

#include "host/library.h"

namespace content {

void AddPublisherScenes(host::Library& library);

}  // namespace content
