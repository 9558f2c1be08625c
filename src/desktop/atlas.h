// Textures that many small bitmaps share, so that they can be drawn in one call.
#pragma once

#include <vector>

#include "desktop/bitmap.h"

namespace desktop {

// A bitmap as it lies on a texture. A blank one has no texture.
struct Patch {
  SDL_Texture* texture = nullptr;
  host::Box on_texture;  // In shares of the texture's size.
  host::Box on_canvas;   // In pixels.
  host::Vec2 canvas{0};
  bool opaque = false;  // Only said of a bitmap with a texture of its own.
};

class Atlas {
 public:
  // Larger pages mean fewer changes of texture while drawing, and more memory left unused.
  Atlas(SDL_Renderer* renderer, int page_side) : renderer_(renderer), page_side_(page_side) {}

  // A large bitmap gets a texture of its own.
  Patch Add(const Bitmap& bitmap);

  std::size_t texture_count() const { return textures_.size(); }

  // Voids every patch.
  void Clear();

 private:
  // A row of bitmaps of about one height.
  struct Shelf {
    SDL_Texture* page;
    SDL_Rect free;
  };

  SDL_Texture* NewTexture(glm::ivec2 size);
  Shelf& ShelfFor(glm::ivec2 size);

  SDL_Renderer* renderer_;
  int page_side_;
  std::vector<Owned<SDL_Texture, SDL_DestroyTexture>> textures_;
  std::vector<Shelf> shelves_;
};

}  // namespace desktop
