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
  void Add(const host::SpriteDraw& sprite);
  void Add(const host::TextDraw& text);
  void Add(const host::MeshDraw& mesh);

  // `place` takes the unit square to pixels.
  void AddQuad(const host::Affine& place, const host::Box& on_texture, const host::Color& color);

  // Each of these first draws what has been gathered, if that needs the old state.
  void Use(SDL_Texture* texture, SDL_BlendMode blend);
  void ClipTo(const host::Box& clip);

  void Flush();

  Window& window_;
  Viewport viewport_;
  Sprites sprites_;
  Font font_;

  SDL_Texture* texture_ = nullptr;
  SDL_BlendMode blend_ = SDL_BLENDMODE_NONE;
  host::Box clip_;
  std::vector<SDL_Vertex> triangles_;
};

}  // namespace desktop
