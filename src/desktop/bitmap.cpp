#include "desktop/bitmap.h"

#include <png.h>

#include <algorithm>
#include <span>

namespace desktop {
namespace {

constexpr unsigned kLongestSide = 8192;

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

Bitmap Bitmap::ReadPng(const std::filesystem::path& file) {
  png_image png{.version = PNG_IMAGE_VERSION};
  const Owned<png_image, png_image_free> reading(&png);
  if (!png_image_begin_read_from_file(&png, file.c_str())) throw std::runtime_error(png.message);
  if (std::max(png.width, png.height) > kLongestSide) throw std::runtime_error("too large");

  Bitmap bitmap{.canvas = {png.width, png.height}, .size = {png.width, png.height}};
  bitmap.pixels.resize(static_cast<std::size_t>(png.width) * png.height);
  png.format = PNG_FORMAT_RGBA;
  if (!png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr)) {
    throw std::runtime_error(png.message);
  }
  return bitmap;
}

void Bitmap::Trim() {
  glm::ivec2 from = size;
  glm::ivec2 to(0);
  for (int y = 0; y < size.y; ++y) {
    const std::span row(&At(0, y), size.x);
    const auto first = std::ranges::find_if(row, IsVisible);
    if (first == row.end()) continue;
    const auto last = std::find_if(row.rbegin(), row.rend(), IsVisible).base();
    from = glm::min(from, glm::ivec2(first - row.begin() - 1, y - 1));
    to = glm::max(to, glm::ivec2(last - row.begin() + 1, y + 2));
  }
  from = glm::max(from, 0);
  const glm::ivec2 kept = glm::max(glm::min(to, size) - from, 0);
  if (kept == size) return;

  pixels = Generate(kept, [&](int x, int y) { return At(from.x + x, from.y + y); });
  corner += from;
  size = kept;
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
