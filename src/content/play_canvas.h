// The battle's screen: the templates of its canvas and of a shop offer.
#pragma once

#include "host/library.h"

namespace content {

void AddPlayCanvas(host::Library& library);

}  // namespace content
