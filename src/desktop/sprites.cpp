#include "desktop/sprites.h"

#include <algorithm>

namespace desktop {
namespace {

// Filtering reads two texels each way, so a picture shimmers when many more fall on one pixel.
// A large one is costly to keep and to read, so it takes the smaller copy as soon as that fits.
constexpr float kMostTexelsPerPixel = 2.3f;
constexpr float kMostTexelsPerPixelIfLarge = 1.95f;

bool IsLarge(host::Vec2 canvas) { return canvas.x * canvas.y >= 400'000; }

// A battle's figures, badges and effects fit on a few pages, so a crowded fight draws in few calls.
constexpr int kPageSide = 2048;

}  // namespace

Sprites::Sprites(SDL_Renderer* renderer, Pictures& pictures)
    : pictures_(pictures),
      atlas_(renderer, kPageSide),
      white_(atlas_.Add({.canvas = {1, 1}, .size = {1, 1}, .pixels = {{255, 255, 255, 255}}})) {}

const Patch& Sprites::Find(std::string_view name, host::Vec2 shown) {
  if (const auto found = sprites_.find(name); found != sprites_.end()) {
    const auto& copy = found->second.copies[found->second.HalvingsFor(shown)];
    if (copy) return *copy;
  }
  return Load(name, shown);
}

std::size_t Sprites::Sprite::HalvingsFor(host::Vec2 shown) const {
  const float most = IsLarge(canvas) ? kMostTexelsPerPixelIfLarge : kMostTexelsPerPixel;
  float texels = std::max(canvas.x / shown.x, canvas.y / shown.y);
  std::size_t halvings = 0;
  for (; texels > most && halvings + 1 < copies.size(); texels /= 2) ++halvings;
  return halvings;
}

const Patch& Sprites::Load(std::string_view name, host::Vec2 shown) {
  Sprite& sprite = sprites_[std::string(name)];
  const std::shared_ptr<const Bitmap> whole = pictures_.Get(name);
  if (whole) sprite.canvas = whole->canvas;

  const std::size_t halvings = sprite.HalvingsFor(shown);
  if (!whole || whole->pixels.empty()) return sprite.copies[halvings].emplace();
  if (halvings == 0) return sprite.copies[halvings].emplace(atlas_.Add(*whole));

  Bitmap copy = whole->Halved();
  for (std::size_t done = 1; done < halvings; ++done) copy = copy.Halved();
  copy.Bleed();
  return sprite.copies[halvings].emplace(atlas_.Add(copy));
}

}  // namespace desktop
