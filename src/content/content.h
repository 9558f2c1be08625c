// The game's scenes and object templates, and the way into them.
#pragma once

#include <string_view>

#include "host/library.h"

namespace content {

// The scene that carries the game-flow object.
inline constexpr std::string_view kFirstScene = "1";

host::Library BuildLibrary();

// Starts a new engine in one of the library's scenes. "Menu" and "Play" need the managers, so
// they are reached by way of the first scene.
void Launch(std::string_view scene = kFirstScene);

}  // namespace content
