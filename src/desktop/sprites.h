// The game's pictures on textures, each at about the size at which it is shown.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "desktop/atlas.h"
#include "desktop/pictures.h"

namespace desktop {

class Sprites {
 public:
  Sprites(SDL_Renderer* renderer, Pictures& pictures);

  // The copy that suits a canvas shown at `shown` pixels. It is blank when the file is faulty.
  const Patch& Find(std::string_view name, host::Vec2 shown);

  // A white spot, for plain colours.
  const Patch& white() const { return white_; }

 private:
  struct Sprite {
    host::Vec2 canvas{0};
    std::array<std::optional<Patch>, 5> copies;  // Whole, halved, quartered...

    std::size_t HalvingsFor(host::Vec2 shown) const;
  };

  struct Hash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  const Patch& Load(std::string_view name, host::Vec2 shown);

  Pictures& pictures_;
  Atlas atlas_;
  Patch white_;
  std::unordered_map<std::string, Sprite, Hash, std::equal_to<>> sprites_;
};

}  // namespace desktop
