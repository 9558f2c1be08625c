#include "desktop/bitmap.h"

#include <algorithm>
#include <span>

namespace desktop {
namespace {

constexpr SDL_PixelFormatEnum kFormat = SDL_PIXELFORMAT_RGBA32;

bool IsVisible(const SDL_Color& pixel) { return pixel.a > 0; }

// The mean of four pixels, in which a colour counts as much as it is seen.
SDL_Color Mean(const SDL_Color& p, const SDL_Color& q, const SDL_Color& r, const SDL_Color& s) {
  const int weight = p.a + q.a + r.a + s.a;
  if (weight == 0) return {};

  const auto mean = [&](Uint8 SDL_Color::*channel) {
    const int sum = p.*channel * p.a + q.*channel * q.a + r.*channel * r.a + s.*channel * s.a;
    return static_cast<Uint8>((sum + weight / 2) / weight);
  };
  return {mean(&SDL_Color::r), mean(&SDL_Color::g), mean(&SDL_Color::b),
          static_cast<Uint8>((weight + 2) / 4)};
}

template <class PixelAt>
std::vector<SDL_Color> Generate(glm::ivec2 size, PixelAt pixel_at) {
  std::vector<SDL_Color> pixels(static_cast<std::size_t>(size.x) * size.y);
  auto next = pixels.begin();
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) *next++ = pixel_at(x, y);
  }
  return pixels;
}

}  // namespace

Bitmap Bitmap::Filled(glm::ivec2 size, SDL_Color color) {
  return {size, {0, 0}, size, Generate(size, [color](int, int) { return color; })};
}

Bitmap Bitmap::Trimmed(SDL_Surface& surface) {
  if (surface.format->format != kFormat) {
    return Trimmed(*Surface(Checked(SDL_ConvertSurfaceFormat(&surface, kFormat, 0))));
  }
  const auto row = [&surface](std::ptrdiff_t y) {
    const auto* start = static_cast<const std::byte*>(surface.pixels) + y * surface.pitch;
    return std::span(reinterpret_cast<const SDL_Color*>(start), surface.w);
  };

  const glm::ivec2 canvas(surface.w, surface.h);
  glm::ivec2 from = canvas;
  glm::ivec2 to(0);
  for (int y = 0; y < canvas.y; ++y) {
    const auto line = row(y);
    const auto first = std::ranges::find_if(line, IsVisible);
    if (first == line.end()) continue;
    const auto last = std::find_if(line.rbegin(), line.rend(), IsVisible).base();
    from = glm::min(from, glm::ivec2(first - line.begin(), y));
    to = glm::max(to, glm::ivec2(last - line.begin(), y + 1));
  }
  if (to.y == 0) return {.canvas = canvas};

  from = glm::max(from - 1, 0);
  const glm::ivec2 size = glm::min(to + 1, canvas) - from;
  return {canvas, from, size,
          Generate(size, [&](int x, int y) { return row(from.y + y)[from.x + x]; })};
}

Bitmap Bitmap::Halved() const {
  // Where the bitmap was trimmed, it grows by a pixel, so that it still ends in a transparent one.
  const glm::ivec2 before = glm::greaterThan(corner, host::Vec2(0));
  const glm::ivec2 after = glm::lessThan(corner + host::Vec2(size), canvas);
  const glm::ivec2 half = (size + before + after * 2 + 1) / 2;
  return {canvas / 2.f, (corner - host::Vec2(before)) / 2.f, half,
          Generate(half, [&](int x, int y) {
            const int left = x * 2 - before.x;
            const int top = y * 2 - before.y;
            return Mean(At(left, top), At(left + 1, top), At(left, top + 1), At(left + 1, top + 1));
          })};
}

Bitmap Bitmap::Padded() const {
  return {canvas, corner - 1.f, size + 2,
          Generate(size + 2, [this](int x, int y) { return At(x - 1, y - 1); })};
}

void Bitmap::Bleed() {
  auto pixel = pixels.begin();
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x, ++pixel) {
      if (IsVisible(*pixel)) continue;
      const auto mean_around = [&](int across, int down) {
        return Mean(At(x + across, y + down), At(x - down, y + across), At(x - across, y - down),
                    At(x + down, y - across));
      };
      const SDL_Color beside = mean_around(1, 0);
      *pixel = IsVisible(beside) ? beside : mean_around(1, 1);
      pixel->a = 0;
    }
  }
}

bool Bitmap::IsOpaque() const {
  return std::ranges::all_of(pixels, [](SDL_Color pixel) { return pixel.a == SDL_ALPHA_OPAQUE; });
}

const SDL_Color& Bitmap::At(int x, int y) const {
  const std::size_t row = std::clamp(y, 0, size.y - 1);
  return pixels[row * size.x + std::clamp(x, 0, size.x - 1)];
}

}  // namespace desktop
