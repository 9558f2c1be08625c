// Draws the engine's draw list into the window, in as few calls as it can.
#pragma once

#include <span>
#include <vector>

#include "desktop/font.h"
#include "desktop/owned.h"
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
    std::vector<SDL_Vertex> vertices;
    host::Box reach;  // Of its triangles, on the window.
  };

  void Add(const host::SpriteDraw& sprite);
  void Add(const host::TextDraw& text);
  void Add(const host::MeshDraw& mesh);

  // `place` takes the unit square to pixels.
  void AddQuad(const host::Affine& place, const host::Box& on_texture, const host::Color& color);

  // For the triangles that are added next.
  void Use(SDL_Texture* texture, SDL_BlendMode blend);
  // Triangles, to be drawn after all that was added before them.
  void Append(std::span<const SDL_Vertex> vertices);

  void Submit() const;

  Window& window_;
  glm::ivec2 size_;  // Of the window, in pixels, as this frame is drawn.
  Viewport viewport_;
  Sprites sprites_;
  Font font_;

  host::Box clip_;
  Batch::State state_{};
  std::vector<Batch> batches_;

  // How each mesh of the frame, in the order drawn, was drawn last. The opaque triangles at its end
  // are drawn on a texture of the window's size whenever the mesh changes, so that a mesh that
  // stays from frame to frame costs one quad. Nothing under an opaque triangle shows, so the pixels
  // are the same.
  struct KeptMesh {
    std::vector<host::MeshDraw::Vertex> source;
    glm::ivec2 size{0};
    Owned<SDL_Texture, SDL_DestroyTexture> texture;
    bool shows_opaque = false;           // Drawn on the texture, else drawn anew.
    std::vector<SDL_Vertex> drawn_anew;  // Each frame, before the texture.
  };
  void Keep(KeptMesh& kept, const host::MeshDraw& mesh);

  std::vector<KeptMesh> kept_meshes_;
  std::size_t meshes_drawn_ = 0;
};

}  // namespace desktop
