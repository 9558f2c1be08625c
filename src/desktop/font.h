// The game's type face: the widths of its letters, and their pictures at the window's resolution.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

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
  bool outline;  // Grown all round, to lie behind the letter itself.

  auto operator<=>(const Glyph&) const = default;
};

// A faulty font file is reported once, and the other face stands in for it. Without both, the
// letters are blank.
class Font {
 public:
  Font(SDL_Renderer* renderer, const std::filesystem::path& asset_dir);

  // In ems, whatever the size and weight, so that lines break alike in every window.
  float WidthOf(char32_t letter);

  // White. Its place on the canvas is measured from the pen.
  const Patch& Find(const Glyph& glyph);

  // Call between frames. Resizing the window leaves glyphs behind that are never needed again.
  void ForgetIfCrowded();

 private:
  using Face = Owned<FT_FaceRec, FT_Done_Face>;

  Face Open(const std::filesystem::path& file) const;
  FT_Face FaceOf(bool bold) const;  // Null when neither file is a font.
  Bitmap Rasterise(const Glyph& glyph) const;

  Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
  Face regular_;
  Face bold_;
  Atlas atlas_;
  std::unordered_map<char32_t, float> widths_;
  std::map<Glyph, Patch> glyphs_;
};

}  // namespace desktop
