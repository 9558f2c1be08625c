// The publisher's scenes, "Splash" and "Home". They run before any manager exists.
#pragma once

#include "host/library.h"

namespace content {

void AddPublisherScenes(host::Library& library);

}  // namespace content
