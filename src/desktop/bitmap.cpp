/*
 * Reads PNG pictures into RGBA pixels and reshapes them for drawing. ReadPng gives a bitmap as
 * large as its canvas; Trim cuts away transparent edges and moves `corner`, so that what is left
 * keeps its place. Trim and Bleed change the bitmap itself, while Halved and Padded build a new
 * one. The steps that look past an edge rely on Row, which answers with the nearest row.
 */
#include "desktop/bitmap.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <utility>

#include "host/files.h"
#include "host/text.h"

namespace desktop {
namespace {

constexpr unsigned kLongestSide = 8192;

bool IsVisible(const SDL_Color& pixel) { return pixel.a > 0; }

// The mean of four pixels, in which a colour counts as much as it is seen.
inline SDL_Color Mean(SDL_Color p, SDL_Color q, SDL_Color r, SDL_Color s) {
  const int weight = p.a + q.a + r.a + s.a;
  if (weight == 0) return {};

  // The usual case, four channels at once and without a division.
  if (weight == 4 * SDL_ALPHA_OPAQUE) {
    const auto bits = [](SDL_Color pixel) { return std::bit_cast<Uint32>(pixel); };
    // Masking every other byte gives each channel 16 bits, so four of them add up without carrying
    // into the next. The second mask drops bits that the shift brings down from the lane above.
    // Adding 2 before the shift rounds to nearest: 10, 10, 11 and 11 give 44 >> 2 = 11.
    constexpr Uint32 kEvenBytes = 0x00ff00ff;
    constexpr Uint32 kRounding = 0x00020002;
    const auto mean = [&](int shift) {
      const auto lanes = [&](SDL_Color pixel) { return (bits(pixel) >> shift) & kEvenBytes; };
      return ((lanes(p) + lanes(q) + lanes(r) + lanes(s) + kRounding) >> 2 & kEvenBytes) << shift;
    };
    return std::bit_cast<SDL_Color>(mean(0) | mean(8));
  }
  const auto mean = [&](int a, int b, int c, int d) {
    // Weighting by alpha keeps the colour of transparent pixels out. One opaque pixel with red 200
    // among three transparent ones gives (51000 + 127) / 255 = 200, with an alpha of (255 + 2) / 4
    // = 64.
    const int sum = a * p.a + b * q.a + c * r.a + d * s.a;
    return static_cast<Uint8>((sum + weight / 2) / weight);
  };
  return {mean(p.r, q.r, r.r, s.r), mean(p.g, q.g, r.g, s.g), mean(p.b, q.b, r.b, s.b),
          static_cast<Uint8>((weight + 2) / 4)};
}

// Room for a bitmap's pixels, which are then appended.
std::vector<SDL_Color> Reserved(glm::ivec2 size) {
  std::vector<SDL_Color> pixels;
  pixels.reserve(static_cast<std::size_t>(size.x) * size.y);
  return pixels;
}

}  // namespace

Bitmap Bitmap::ReadPng(const std::filesystem::path& file) {
  const host::files::Opened opened = host::files::Open(file, host::files::kPicture);
  if (!opened.stream) throw std::runtime_error(opened.Fault());
  png_image png{.version = PNG_IMAGE_VERSION};
  // Frees what libpng holds on every way out, the throws included.
  const Owned<png_image, png_image_free> reading(&png);
  const auto refused = [&] { return std::runtime_error(opened.FaultOr(png.message)); };
  if (!png_image_begin_read_from_stdio(&png, opened.stream.get())) throw refused();
  if (std::max(png.width, png.height) > kLongestSide) {
    throw std::runtime_error(
        host::Format("wider or taller than the {} pixels a picture may be", kLongestSide));
  }

  Bitmap bitmap{.canvas = {png.width, png.height}, .size = {png.width, png.height}};
  bitmap.pixels.assign(static_cast<std::size_t>(png.width) * png.height, {});
  // Set between the two calls: the first fills in the file's own format, and the second converts
  // to the one found here, which has to match the four bytes of SDL_Color.
  png.format = PNG_FORMAT_RGBA;
  if (!png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr)) throw refused();
  return bitmap;
}

void Bitmap::Trim() {
  glm::ivec2 from = size;
  glm::ivec2 to(0);
  for (int y = 0; y < size.y; ++y) {
    const std::span row = Row(y);
    const auto first = std::ranges::find_if(row, IsVisible);
    if (first == row.end()) continue;
    const auto last = std::find_if(row.rbegin(), row.rend(), IsVisible).base();
    // Leaves one transparent pixel around what is visible, where there is room. If a row is
    // visible from 3 to 6, `from` becomes 2 and `to` becomes 8, so columns 2 to 7 stay.
    from = glm::min(from, glm::ivec2(first - row.begin() - 1, y - 1));
    to = glm::max(to, glm::ivec2(last - row.begin() + 1, y + 2));
  }
  from = glm::max(from, 0);
  // With nothing visible, `from` is still the full size and `to` is 0; the difference is raised to
  // 0 and the bitmap ends up without pixels, which Atlas::Add takes as blank.
  const glm::ivec2 kept = glm::max(glm::min(to, size) - from, 0);
  if (kept == size) return;

  std::vector<SDL_Color> trimmed = Reserved(kept);
  for (int y = 0; y < kept.y; ++y) {
    const std::span row = Row(from.y + y).subspan(from.x, kept.x);
    trimmed.insert(trimmed.end(), row.begin(), row.end());
  }
  pixels = std::move(trimmed);
  corner += from;
  size = kept;
}

Bitmap Bitmap::Halved() const {
  // Where the bitmap was trimmed, it grows a little, so that it still ends in a transparent pixel.
  // It starts on an even pixel of the canvas, or it would be blurred at exactly half its size.
  const glm::ivec2 start = corner;
  // Steps back to an even pixel: a start of 5 goes back 1 to 4, a start of 4 goes back 2 to 2, and
  // 0 stays.
  const glm::ivec2 before = glm::min(2 - start % 2, start);
  const glm::ivec2 after = glm::lessThan(corner + host::Vec2(size), canvas);
  // `after` is 1 on an axis where the bitmap ends before its canvas does. A size of 7 with 1
  // before and 1 after gives (7 + 1 + 2 + 1) / 2 = 5.
  const glm::ivec2 half = (size + before + after * 2 + 1) / 2;
  Bitmap halved{canvas / 2.f, (corner - host::Vec2(before)) / 2.f, half, {}};
  halved.pixels.resize(static_cast<std::size_t>(half.x) * half.y);
  SDL_Color* out = halved.pixels.data();
  for (int y = 0; y < half.y; ++y) {
    const SDL_Color* upper = Row(y * 2 - before.y).data();
    const SDL_Color* lower = Row(y * 2 - before.y + 1).data();
    for (int x = 0; x < half.x; ++x) {
      // Positions in the added margin, or past an odd end, repeat the nearest edge pixel.
      const int left = std::clamp(x * 2 - before.x, 0, size.x - 1);
      const int right = std::clamp(x * 2 - before.x + 1, 0, size.x - 1);
      *out++ = Mean(upper[left], upper[right], lower[left], lower[right]);
    }
  }
  return halved;
}

Bitmap Bitmap::Padded() const {
  Bitmap padded{canvas, corner - 1.f, size + 2, Reserved(size + 2)};
  // Runs one row past either end, where Row repeats the first and the last, so the border is a
  // copy of the edge, corners included.
  for (int y = -1; y <= size.y; ++y) {
    const std::span row = Row(y);
    padded.pixels.push_back(row.front());
    padded.pixels.insert(padded.pixels.end(), row.begin(), row.end());
    padded.pixels.push_back(row.back());
  }
  return padded;
}

// Gives invisible pixels the colour of their visible neighbours, so that filtering does not blend
// a foreign colour into the outline. Working in place does no harm: alpha stays 0, and Mean gives
// such a pixel no weight when its neighbours are worked out.
void Bitmap::Bleed() {
  auto pixel = pixels.begin();
  for (int y = 0; y < size.y; ++y) {
    const std::span above = Row(y - 1);
    const std::span row = Row(y);
    const std::span below = Row(y + 1);
    for (int x = 0; x < size.x; ++x, ++pixel) {
      if (IsVisible(*pixel)) continue;
      const int left = std::max(x - 1, 0);
      const int right = std::min(x + 1, size.x - 1);
      SDL_Color mean = Mean(above[x], below[x], row[left], row[right]);
      // The diagonal neighbours count only when the four at the sides show nothing.
      if (!IsVisible(mean)) mean = Mean(above[left], above[right], below[left], below[right]);
      *pixel = {mean.r, mean.g, mean.b, 0};
    }
  }
}

bool Bitmap::IsOpaque() const {
  return std::ranges::all_of(pixels, [](SDL_Color pixel) { return pixel.a == SDL_ALPHA_OPAQUE; });
}

std::span<const SDL_Color> Bitmap::Row(int y) const {
  // The bitmap must have at least one row, since clamp needs a lower bound that is not above the
  // upper one.
  const std::size_t row = std::clamp(y, 0, size.y - 1);
  return std::span(pixels).subspan(row * size.x, size.x);
}

}  // namespace desktop
