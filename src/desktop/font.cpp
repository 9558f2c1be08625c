#include "desktop/font.h"

#include <algorithm>

#include "desktop/terminal.h"

namespace desktop {
namespace {

constexpr int kPageSide = 1024;
constexpr std::size_t kMostTextures = 12;

// Widths are taken at one large size, so that lines break alike in every window.
constexpr int kMeasuringSize = 1000;

constexpr SDL_Color kWhite{255, 255, 255, 255};

TTF_Font* Open(const std::filesystem::path& file) {
  TTF_Font* face = TTF_OpenFont(file.c_str(), kMeasuringSize);
  if (face) {
    TTF_SetFontHinting(face, TTF_HINTING_NONE);  // Hinting bends brush strokes out of shape.
  } else {
    Report(host::Format("{}: {}", file.string(), SDL_GetError()));
  }
  return face;
}

}  // namespace

Font::Font(SDL_Renderer* renderer, const std::filesystem::path& asset_dir)
    : regular_(Open(asset_dir / "Fonts/text.ttf")),
      bold_(Open(asset_dir / "Fonts/bold.ttf")),
      atlas_(renderer, kPageSide) {}

float Font::WidthOf(char32_t letter) {
  const auto [entry, is_new] = widths_.try_emplace(letter, 0);
  if (is_new && regular_ && letter >= U' ') {
    int advance = 0;
    TTF_SetFontSize(regular_.get(), kMeasuringSize);
    TTF_GlyphMetrics32(regular_.get(), letter, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

const Patch& Font::Find(const Glyph& glyph) {
  const auto [entry, is_new] = glyphs_.try_emplace(glyph);
  if (is_new) entry->second = atlas_.Add(Rasterise(glyph));
  return entry->second;
}

void Font::ForgetIfCrowded() {
  if (atlas_.texture_count() <= kMostTextures) return;
  glyphs_.clear();
  atlas_.Clear();
}

Bitmap Font::Rasterise(const Glyph& glyph) const {
  TTF_Font* face = glyph.bold && bold_ ? bold_.get() : regular_.get();
  if (!face) return {};

  int left = 0;
  int top = 0;
  TTF_SetFontSize(face, glyph.size);
  TTF_GlyphMetrics32(face, glyph.letter, &left, nullptr, nullptr, &top, nullptr);
  const int ascent = TTF_FontAscent(face);

  TTF_SetFontOutline(face, glyph.outline);
  const Surface surface(TTF_RenderGlyph32_Blended(face, glyph.letter, kWhite));
  TTF_SetFontOutline(face, 0);
  if (!surface) return {};

  // The surface is a line's box, widened for whatever sticks out of it.
  Bitmap bitmap = Bitmap::Trimmed(*surface);
  bitmap.corner += glm::ivec2(std::min(left, 0), -std::max(ascent, top)) - glyph.outline;
  return bitmap;
}

}  // namespace desktop
