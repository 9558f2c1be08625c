// The templates of skill effects and projectiles.
#pragma once

#include "host/library.h"

namespace content {

void AddEffects(host::Library& library);

}  // namespace content
