// The main menu with its pages, and the rows that their lists are filled with.
#pragma once

#include "host/library.h"

namespace content {

void AddMenuCanvas(host::Library& library);

// The builder of "Prefabs/UI/Canvas_Menu".
void BuildMenuCanvas(host::Object& canvas);

}  // namespace content
