// References to packaged assets: a path below the asset directory, without the extension.
#pragma once

#include <string>
#include <utility>

namespace host {

template <class Kind>
struct AssetRef {
  AssetRef() = default;
  AssetRef(std::string asset_path) : path(std::move(asset_path)) {}
  AssetRef(const char* asset_path) : path(asset_path) {}

  explicit operator bool() const { return !path.empty(); }
  bool operator==(const AssetRef&) const = default;

  std::string path;
};

using Sprite = AssetRef<struct SpriteKind>;           // "Art/World/forest", a PNG
using Clip = AssetRef<struct ClipKind>;               // "Sound/UI/单击", an Ogg
using SkeletonAsset = AssetRef<struct SkeletonKind>;  // "Skeletons/unit", JSON
using TemplateRef = AssetRef<struct TemplateKind>;    // "Prefabs/Bullet/Arrow_Bullet"

}  // namespace host
