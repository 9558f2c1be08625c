// A picture in memory, and the steps that prepare it for smooth drawing.
#pragma once

#include <vector>

#include "desktop/sdl.h"
#include "host/math.h"

namespace desktop {

// Holds only the part of its canvas that has something on it.
struct Bitmap {
  static Bitmap Filled(glm::ivec2 size, SDL_Color color);

  // Leaves out the transparent margins, but for one pixel for the edge to fade into.
  static Bitmap Trimmed(SDL_Surface& surface);

  // Each pixel stands for four; the corner and the canvas are measured in the new pixels.
  Bitmap Halved() const;

  // Repeats the outermost pixels once all round, so that filtering reads nothing foreign.
  Bitmap Padded() const;

  // Gives transparent pixels the colour of their neighbours. Filtering mixes the two, and would
  // draw a dark fringe otherwise.
  void Bleed();

  bool IsOpaque() const;

  // Beyond the edge, the nearest pixel.
  const SDL_Color& At(int x, int y) const;

  host::Vec2 canvas{0};
  host::Vec2 corner{0};  // Where on the canvas the pixels begin.
  glm::ivec2 size{0};
  std::vector<SDL_Color> pixels;
};

}  // namespace desktop
