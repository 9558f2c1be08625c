// Where the logical screen lies in a window: as large as fits, centred, with its aspect kept.
#pragma once

#include <algorithm>

#include "host/math.h"

namespace desktop {

struct Viewport {
  explicit Viewport(host::Vec2 window)
      : scale(std::min(window.x / host::kScreen.width, window.y / host::kScreen.height)),
        origin(glm::round((window - host::kScreen.size() * scale) / 2.f)) {}

  host::Vec2 ToWindow(host::Vec2 logical) const { return origin + logical * scale; }
  host::Vec2 ToLogical(host::Vec2 in_window) const { return (in_window - origin) / scale; }

  float scale;
  host::Vec2 origin;
};

}  // namespace desktop
