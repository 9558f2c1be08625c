// The game's type face: the widths of its letters, and their pictures at the window's resolution.
#pragma once

#include <SDL_ttf.h>

#include <compare>
#include <filesystem>
#include <map>
#include <unordered_map>

#include "desktop/atlas.h"

namespace desktop {

struct Glyph {
  char32_t letter;
  int size;  // The em, in pixels.
  bool bold;
  int outline;  // Above 0, the glyph is only a rim of this many pixels around the letter.

  auto operator<=>(const Glyph&) const = default;
};

// A faulty font file is reported once, and its letters are blank.
class Font {
 public:
  Font(SDL_Renderer* renderer, const std::filesystem::path& asset_dir);

  float WidthOf(char32_t letter);  // In ems.

  // White. Its place on the canvas is measured from the pen.
  const Patch& Find(const Glyph& glyph);

  // Call between frames. Resizing the window leaves glyphs behind that are never needed again.
  void ForgetIfCrowded();

 private:
  struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
  };
  using Face = Owned<TTF_Font, TTF_CloseFont>;

  Bitmap Rasterise(const Glyph& glyph) const;

  Library library_;
  Face regular_;
  Face bold_;
  Atlas atlas_;
  std::unordered_map<char32_t, float> widths_;
  std::map<Glyph, Patch> glyphs_;
};

}  // namespace desktop
