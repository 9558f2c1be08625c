// A picture in memory, and the steps that prepare it for smooth drawing.
#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "desktop/sdl.h"
#include "host/math.h"

namespace desktop {

// It may hold only a part of its canvas; the rest is transparent.
struct Bitmap {
  static constexpr SDL_PixelFormatEnum kFormat = SDL_PIXELFORMAT_RGBA32;

  // Throws the reason when it cannot.
  static Bitmap ReadPng(const std::filesystem::path& file);

  // Drops the transparent margins, but for one pixel for the edge to fade into.
  void Trim();

  // Each pixel stands for four; the corner and the canvas are measured in the new pixels.
  Bitmap Halved() const;

  // Repeats the outermost pixels once all round, so that filtering reads nothing foreign.
  Bitmap Padded() const;

  // Gives transparent pixels the colour of their neighbours. Filtering mixes the two, and would
  // draw a dark fringe otherwise.
  void Bleed();

  bool IsOpaque() const;

  int BytesPerRow() const { return size.x * static_cast<int>(sizeof(SDL_Color)); }

  // Beyond the edge, the nearest row.
  std::span<const SDL_Color> Row(int y) const;

  host::Vec2 canvas{0};
  host::Vec2 corner{0};  // Where on the canvas the pixels begin.
  glm::ivec2 size{0};
  std::vector<SDL_Color> pixels;
};

}  // namespace desktop
