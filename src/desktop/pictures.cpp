#include "desktop/pictures.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "host/text.h"

namespace desktop {
namespace {

// Portraits and props are left out: they would fill much memory, and only ever come a few at once.
constexpr std::string_view kBattleFolders[] = {"Art/HUD", "Art/World", "Art/Units/Skins",
                                               "Art/Effects"};

// Effects grow and shrink, so they are asked for again. All else lives on as a texture alone.
constexpr std::string_view kKeptFolder = "Art/Effects";

std::shared_ptr<const Bitmap> Decode(const std::filesystem::path& file) {
  const auto bitmap = std::make_shared<Bitmap>(Bitmap::ReadPng(file));
  bitmap->Trim();
  bitmap->Bleed();
  return bitmap;
}

}  // namespace

Pictures::Pictures(std::filesystem::path asset_dir)
    : asset_dir_(std::move(asset_dir)), decoder_(Decode, "not shown") {}

void Pictures::Preload(const host::DrawList& list) {
  std::vector<std::filesystem::path> files;
  for (const host::DrawItem& item : list) {
    const auto* draw = std::get_if<host::SpriteDraw>(&item.shape);
    if (draw && !draw->sprite.empty()) files.push_back(FileOf(draw->sprite));
  }
  decoder_.Preload(files);
}

void Pictures::PreloadBattle() {
  std::vector<std::filesystem::path> files;
  for (const std::string_view folder : kBattleFolders) {
    std::ranges::move(FilesBelow(asset_dir_ / folder), std::back_inserter(files));
  }
  decoder_.Preload(files);
}

std::shared_ptr<const Bitmap> Pictures::Get(std::string_view sprite) {
  const std::filesystem::path file = FileOf(sprite);
  std::shared_ptr<const Bitmap> bitmap = decoder_.Get(file);
  if (!sprite.starts_with(kKeptFolder)) decoder_.Release(file);
  return bitmap;
}

std::filesystem::path Pictures::FileOf(std::string_view sprite) const {
  return asset_dir_ / host::Format("{}.png", sprite);
}

}  // namespace desktop
