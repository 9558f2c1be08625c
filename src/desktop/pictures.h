// The game's pictures in memory. They need no window, so they can be decoded while it opens.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "desktop/bitmap.h"
#include "desktop/decoder.h"
#include "host/draw_list.h"

namespace desktop {

class Pictures {
 public:
  explicit Pictures(std::filesystem::path asset_dir);

  const std::filesystem::path& asset_dir() const { return asset_dir_; }

  // These work in the background, so that no picture delays the frame in which it first appears.
  void Preload(const host::DrawList& list);
  void PreloadBattle();

  // Trimmed and bled. Null for a missing or malformed file, which is reported once.
  std::shared_ptr<const Bitmap> Get(std::string_view sprite);

 private:
  std::filesystem::path FileOf(std::string_view sprite) const;

  std::filesystem::path asset_dir_;
  Decoder<const Bitmap> decoder_;
};

}  // namespace desktop
