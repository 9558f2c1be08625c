// Draws the engine's draw list into the window, in as few calls as it can.
#pragma once

#include <vector>

#include "desktop/font.h"
#include "desktop/sprites.h"
#include "desktop/window.h"
#include "host/draw_list.h"

namespace desktop {

class Renderer {
 public:
  // Both must outlive the renderer.
  Renderer(Window& window, Pictures& pictures);

  // Paints the whole window; Window::Present shows it.
  void Draw(const host::DrawList& list);

 private:
  // A run of triangles that one call can draw.
  struct Batch {
    struct State {
      SDL_Texture* texture;
      SDL_BlendMode blend;
      host::Box clip;

      bool operator==(const State&) const = default;
    };

    State state;
    std::size_t first;  // Its vertices end where the next batch begins.
  };

  void Add(const host::SpriteDraw& sprite);
  void Add(const host::TextDraw& text);
  void Add(const host::MeshDraw& mesh);

  // `place` takes the unit square to pixels.
  void AddQuad(const host::Affine& place, const host::Box& on_texture, const host::Color& color);

  // For the triangles that are added next.
  void Use(SDL_Texture* texture, SDL_BlendMode blend);

  void Submit() const;

  Window& window_;
  Viewport viewport_;
  Sprites sprites_;
  Font font_;

  host::Box clip_;
  std::vector<Batch> batches_;
  std::vector<SDL_Vertex> triangles_;
};

}  // namespace desktop
