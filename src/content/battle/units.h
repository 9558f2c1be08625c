// The hero and enemy templates.
#pragma once

#include "host/library.h"

namespace content {

void AddUnits(host::Library& library);

}  // namespace content
