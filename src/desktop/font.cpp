/*
 * Draws glyphs with FreeType and caches them in an atlas. At a glyph's first request, Find sends
 * it through Rasterise, which loads the shape, grows it if it is an outline, renders its coverage
 * and has InWhite turn that into pixels. WidthOf takes another path, through unscaled metrics, so
 * it does not depend on the pixel size that Rasterise last set on the face. Both faces are opened
 * from library_, which therefore has to be built before them and outlive them.
 */
#include "desktop/font.h"

#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "host/files.h"
#include "host/log.h"

namespace desktop {
namespace {

constexpr std::size_t kMostTextures = 12;
constexpr int kPageSide = 1024;
constexpr float kOutlineWidth = 0.075f;  // In ems.
// FreeType measures scaled outlines in 64ths of a pixel, so a radius of 3 pixels is passed on as
// 192.
constexpr float kUnitsPerPixel = 64;

// Hinting bends brush strokes out of shape.
constexpr FT_Int32 kUnhinted = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

// Strokes thinner than a pixel look pale. Above 0, this darkens partly covered pixels.
constexpr float kInkGain = 0.45f;

FT_Library NewLibrary() {
  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  return library;
}

// A font file that is read piece by piece. Mapped, as FreeType would have it, a few hundred
// scattered letters keep most of its megabytes in memory.
class FontFile {
 public:
  // Takes the stream of `opened`. It deletes itself when FreeType closes it, which a failed opening
  // does too.
  static FT_Stream Open(host::files::Opened& opened) { return &(new FontFile(opened))->stream_; }

 private:
  explicit FontFile(host::files::Opened& opened) : file_(std::move(opened.stream)) {
    stream_.size = opened.size;
    // The callbacks are plain functions that receive only the stream, and find their object
    // through this pointer.
    stream_.descriptor.pointer = this;
    stream_.read = Read;
    stream_.close = [](FT_Stream stream) { delete Of(stream); };
  }

  static FontFile* Of(FT_Stream stream) {
    return static_cast<FontFile*>(stream->descriptor.pointer);
  }

  static unsigned long Read(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                            unsigned long count) {
    std::FILE* file = Of(stream)->file_.get();
    // Each request carries an absolute offset, so the file is positioned anew every time.
    if (std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0) return 0;
    return std::fread(buffer, 1, count, file);
  }

  host::files::Stream file_;
  FT_StreamRec stream_{};
};

void Grow(FT_Glyph& shape, float pixels) {
  FT_Stroker stroker = nullptr;
  FT_Stroker_New(shape->library, &stroker);
  FT_Stroker_Set(stroker, std::lround(pixels * kUnitsPerPixel), FT_STROKER_LINECAP_ROUND,
                 FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&shape, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

Bitmap InWhite(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& coverage = glyph.bitmap;
  // FreeType counts the top upwards from the baseline, while rows here run downwards: a top of 30
  // puts the corner at -30.
  Bitmap bitmap{.corner = {glyph.left, -glyph.top}, .size = {coverage.width, coverage.rows}};
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) {
      // Rows lie `pitch` bytes apart, which can be more than the width.
      const float covered = coverage.buffer[y * coverage.pitch + x];
      // The gain fades out towards full coverage, so 0 and 255 stay as they are and nothing
      // exceeds 255. Half coverage gains most visibly: 128 becomes 156.
      const float inked = covered * (1 + kInkGain * (1 - covered / SDL_ALPHA_OPAQUE));
      bitmap.pixels.push_back({255, 255, 255, static_cast<Uint8>(inked)});
    }
  }
  return bitmap;
}

}  // namespace

Font::Font(SDL_Renderer* renderer, const std::filesystem::path& asset_dir)
    : library_(NewLibrary()),
      regular_(Open(asset_dir / "Fonts/text.ttf")),
      bold_(Open(asset_dir / "Fonts/bold.ttf")),
      atlas_(renderer, kPageSide) {}

float Font::WidthOf(char32_t letter) {
  // The 0 is stored first, so a control character or a letter that fails to load keeps no width
  // and is not tried again.
  const auto [entry, is_new] = widths_.try_emplace(letter, 0);
  FT_Face face = FaceOf(/*bold=*/false);
  if (is_new && letter >= U' ' && face && FT_Load_Char(face, letter, FT_LOAD_NO_SCALE) == 0) {
    // Unscaled advances come in font units: 1024 in a face of 2048 units per em gives 0.5.
    entry->second = static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
  }
  return entry->second;
}

const Patch& Font::Find(const Glyph& glyph) {
  // Failures are cached too, as blank patches. The reference that is returned holds until
  // ForgetIfCrowded empties the map.
  const auto [entry, is_new] = glyphs_.try_emplace(glyph);
  if (is_new) entry->second = atlas_.Add(Rasterise(glyph));
  return entry->second;
}

void Font::ForgetIfCrowded() {
  if (atlas_.texture_count() <= kMostTextures) return;
  // The patches came from the atlas, so both are emptied together, and glyphs are drawn again as
  // they are asked for.
  glyphs_.clear();
  atlas_.Clear();
}

Font::Face Font::Open(const std::filesystem::path& file) const {
  host::files::Opened opened = host::files::Open(file, host::files::kFont);
  if (!opened.stream) {
    host::log::Notice(host::LogType::Error, host::log::FileFault::Unreadable, file.string(),
                      opened.Fault());
    return Face(nullptr);
  }
  FT_Face face = nullptr;
  const FT_Open_Args source{.flags = FT_OPEN_STREAM, .stream = FontFile::Open(opened)};
  if (FT_Open_Face(library_.get(), &source, 0, &face) != 0) {
    host::log::Notice(host::LogType::Error, host::log::FileFault::Unreadable, file.string(),
                      opened.FaultOr("not a font"));
  }
  return Face(face);
}

FT_Face Font::FaceOf(bool bold) const {
  // Bold is used when it is wanted and present, or when there is no regular face; a missing bold
  // face falls back to regular.
  return (bold && bold_) || !regular_ ? bold_.get() : regular_.get();
}

Bitmap Font::Rasterise(const Glyph& glyph) const {
  FT_Face face = FaceOf(glyph.bold);
  FT_Glyph shape = nullptr;
  // A width of 0 means the same as the height. FT_Get_Glyph copies the shape out of the face's
  // slot, so it can be altered and must be freed here.
  if (!face || FT_Set_Pixel_Sizes(face, 0, glyph.size) != 0 ||
      FT_Load_Char(face, glyph.letter, kUnhinted) != 0 || FT_Get_Glyph(face->glyph, &shape) != 0) {
    return {};
  }
  // At 40 pixels the outline is 3 pixels wide; at 13 it would be 0.975, and is raised to 1.
  if (glyph.outline) Grow(shape, std::max(static_cast<float>(glyph.size) * kOutlineWidth, 1.f));

  const FT_Error error = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true);
  // Taken only now, because a successful conversion replaces the shape and frees the old one,
  // while a failed one leaves it. Either way, what remains is freed after InWhite has copied the
  // pixels.
  const Owned<FT_GlyphRec, FT_Done_Glyph> owned(shape);
  return error ? Bitmap() : InWhite(*reinterpret_cast<FT_BitmapGlyph>(shape));
}

}  // namespace desktop
