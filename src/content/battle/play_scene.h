// The scene "Play" and its resource tiles.
#pragma once

#include "host/library.h"

namespace content {

void AddPlayScene(host::Library& library);

}  // namespace content
