/*
 * Packs small bitmaps onto shared page textures and gives each large one its own. Add uploads the
 * pixels and returns a Patch that says where they lie. For a small bitmap ShelfFor finds or opens
 * a shelf, and Add then takes the bitmap's width off the shelf's free part. The textures belong to
 * textures_, so the pointers in patches hold only until Clear.
 */
#include "desktop/atlas.h"

#include <algorithm>

namespace desktop {
namespace {

// Larger bitmaps would leave much of their shelves unused.
constexpr std::size_t kMostSharedPixels = 256 * 256;
constexpr int kLongestSharedSide = 512;

// Shelves come in heights that are multiples of this, so that similar bitmaps share one.
constexpr int kShelfStep = 16;

void Upload(const Bitmap& bitmap, SDL_Texture* texture, glm::ivec2 place) {
  const SDL_Rect area{place.x, place.y, bitmap.size.x, bitmap.size.y};
  SDL_UpdateTexture(texture, &area, bitmap.pixels.data(), bitmap.BytesPerRow());
}

host::Box BoxAt(host::Vec2 corner, host::Vec2 size) { return {corner.x, corner.y, size.x, size.y}; }

}  // namespace

Patch Atlas::Add(const Bitmap& bitmap) {
  if (bitmap.pixels.empty()) return {};

  Patch patch{.on_canvas = BoxAt(bitmap.corner, bitmap.size), .canvas = bitmap.canvas};
  if (bitmap.pixels.size() > kMostSharedPixels ||
      std::max(bitmap.size.x, bitmap.size.y) > kLongestSharedSide) {
    patch.texture = NewTexture(bitmap.size);
    patch.on_texture = {0, 0, 1, 1};
    patch.opaque = bitmap.IsOpaque();
    Upload(bitmap, patch.texture, {0, 0});
    return patch;
  }

  const Bitmap padded = bitmap.Padded();
  Shelf& shelf = ShelfFor(padded.size);
  const glm::ivec2 place(shelf.free.x, shelf.free.y);
  shelf.free.x += padded.size.x;
  shelf.free.w -= padded.size.x;
  Upload(padded, shelf.page, place);

  const auto side = static_cast<float>(page_side_);
  patch.texture = shelf.page;
  // The added 1 steps over the border from Padded. The patch covers the bitmap alone, and
  // filtering at its edge meets copies of its own pixels instead of a neighbour's.
  patch.on_texture = BoxAt(host::Vec2(place + 1) / side, host::Vec2(bitmap.size) / side);
  return patch;
}

void Atlas::Clear() {
  shelves_.clear();
  textures_.clear();
}

SDL_Texture* Atlas::NewTexture(glm::ivec2 size) {
  SDL_Texture* texture = Checked(
      SDL_CreateTexture(renderer_, Bitmap::kFormat, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
  textures_.emplace_back(texture);
  return texture;
}

Atlas::Shelf& Atlas::ShelfFor(glm::ivec2 size) {
  // Rounds up to a multiple of kShelfStep: a padded height of 20 gives (20 + 15) / 16 * 16 = 32.
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.free.h == height && shelf.free.w >= size.x) return shelf;
  }

  // A new shelf goes below the last one, or else at the top of a new page.
  SDL_Texture* page = shelves_.empty() ? nullptr : shelves_.back().page;
  int top = page ? shelves_.back().free.y + shelves_.back().free.h : 0;
  // Pages must be at least 528 a side: a shared bitmap may be 512 high, which is 514 with its
  // border, and its shelf then takes 528.
  if (!page || top + height > page_side_) {
    page = NewTexture(glm::ivec2(page_side_));
    top = 0;
  }
  return shelves_.emplace_back(Shelf{page, {0, top, page_side_, height}});
}

}  // namespace desktop
