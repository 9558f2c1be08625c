// The command line.
#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "host/math.h"
#include "host/settings.h"

namespace desktop {

struct Options {
  host::Settings settings;
  glm::ivec2 size = host::kScreen.size();
  bool fullscreen = false;
  bool verbose = false;
  std::optional<std::string> scene;
};

// None after answering --help or --version. Throws a one-line reason when an argument is wrong.
std::optional<Options> ParseOptions(int argc, const char* const* argv);

}  // namespace desktop
