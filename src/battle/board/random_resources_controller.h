// A resource tile: a forest, a camp or a village on one cell of the field.
#pragma once

#include <algorithm>
#include <string_view>

#include "host/object.h"

// The ground under a unit.
enum class Tile_Type { Null, Stream, Forest, Camp, Vilage };

struct TileKind {
  std::string_view child;  // Of the tile template; it holds the picture "ICON".
  std::string_view tag;
  Tile_Type type;
};

inline constexpr TileKind kForestTile{"I_树林", "RandomResources_SL", Tile_Type::Forest};
inline constexpr TileKind kVillageTile{"I_村镇", "RandomResources_CZ", Tile_Type::Vilage};
inline constexpr TileKind kCampTile{"I_营帐", "RandomResources_YZ", Tile_Type::Camp};
inline constexpr TileKind kTileKinds[] = {kForestTile, kVillageTile, kCampTile};

inline bool IsResourceTile(const host::Object& object) {
  return std::ranges::find(kTileKinds, object.tag(), &TileKind::tag) != std::end(kTileKinds);
}

class RandomResourcesController final : public host::Component {
 public:
  Tile_Type tileType = Tile_Type::Null;

  void Start() override;

 private:
  void RotationObject(host::Object& objectTransform) const;

  host::Object* m_Camera = nullptr;
};
