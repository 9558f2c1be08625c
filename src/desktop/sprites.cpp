#include "desktop/sprites.h"

#include <SDL_image.h>

#include <algorithm>
#include <utility>

#include "host/text.h"

namespace desktop {
namespace {

constexpr int kPageSide = 2048;

// Larger files are backdrops, which appear with their scene and would only hold memory.
constexpr std::uintmax_t kLargestPreloaded = 256'000;

// Filtering reads two texels each way, so a picture shimmers when many more fall on one pixel.
// A backdrop stands still and is costly to read, so it takes the smaller copy as soon as that fits.
constexpr float kMostTexelsPerPixel = 2.3f;
constexpr float kMostTexelsPerBackdropPixel = 1.95f;

std::shared_ptr<Bitmap> DecodePicture(const std::filesystem::path& file) {
  const Surface surface(Checked(IMG_Load(file.c_str())));
  return std::make_shared<Bitmap>(Bitmap::Trimmed(*surface));
}

}  // namespace

Sprites::Sprites(SDL_Renderer* renderer, std::filesystem::path asset_dir)
    : asset_dir_(std::move(asset_dir)),
      atlas_(renderer, kPageSide),
      white_(atlas_.Add(Bitmap::Filled({1, 1}, {255, 255, 255, 255}))),
      decoder_(DecodePicture) {
  IMG_Init(IMG_INIT_PNG);  // Before two threads can race to do it.
}

void Sprites::Preload() {
  decoder_.Preload(FilesBelow(asset_dir_ / "Art", ".png", kLargestPreloaded));
}

const Patch& Sprites::Find(std::string_view name, host::Vec2 shown) {
  if (const auto found = sprites_.find(name); found != sprites_.end()) {
    const auto& copy = found->second.copies[HalvingsFor(found->second, shown)];
    if (copy) return *copy;
  }
  return Load(name, shown);
}

std::size_t Sprites::HalvingsFor(const Sprite& sprite, host::Vec2 shown) const {
  const float most =
      atlas_.IsLarge(sprite.canvas) ? kMostTexelsPerBackdropPixel : kMostTexelsPerPixel;
  float texels = std::max(sprite.canvas.x / shown.x, sprite.canvas.y / shown.y);
  std::size_t halvings = 0;
  for (; texels > most && halvings + 1 < sprite.copies.size(); texels /= 2) ++halvings;
  return halvings;
}

const Patch& Sprites::Load(std::string_view name, host::Vec2 shown) {
  Sprite& sprite = sprites_[std::string(name)];
  const std::shared_ptr<Bitmap> whole = decoder_.Get(asset_dir_ / host::Format("{}.png", name));
  if (whole) sprite.canvas = whole->canvas;

  const std::size_t halvings = HalvingsFor(sprite, shown);
  if (!whole || whole->pixels.empty()) return sprite.copies[halvings].emplace();

  Bitmap copy = halvings == 0 ? *whole : whole->Halved();
  for (std::size_t done = 1; done < halvings; ++done) copy = copy.Halved();
  copy.Bleed();
  return sprite.copies[halvings].emplace(atlas_.Add(copy));
}

}  // namespace desktop
