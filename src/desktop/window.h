// The game's window, and the pace of its frames.
#pragma once

#include <chrono>

#include "desktop/bitmap.h"
#include "desktop/viewport.h"

namespace desktop {

class Window {
 public:
  // Throws when there is no display.
  Window(glm::ivec2 size, bool fullscreen);

  SDL_Renderer* renderer() const { return renderer_.get(); }

  // Drawing counts in pixels and the pointer in points; on a dense display the two differ.
  glm::ivec2 SizeInPixels() const;
  Viewport InPixels() const { return Viewport(SizeInPixels()); }
  Viewport InPoints() const;

  void SetIcon(Bitmap icon);

  void Present();

  // Sleeps away whatever vertical sync has left of a frame, and gives the seconds that it took.
  float AwaitNextFrame();

 private:
  struct Video {
    Video();
    ~Video();
  };

  Video video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  std::chrono::steady_clock::time_point frame_start_;
};

}  // namespace desktop
