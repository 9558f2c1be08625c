// How the placement board scatters each level's forests, camps and village.

#include "battle/board/placement_grid_cel_controller.h"
#include "battle/board/placement_manager.h"
#include "battle/board/random_resources_controller.h"
#include "battle/rules.h"
#include "battle/template_paths.h"
#include "core/resource_manager.h"
#include "host/log.h"
#include "host/random.h"

namespace {

// Draws until a cell of the board comes up, as many times at most as there are cells.
PlacementGridCelController* TakeFieldCell(std::vector<PlacementGridCelController*>& cells) {
  // Cells that fail the test stay in the list and can be drawn again, so null does not prove that
  // the board is full. With 4 cells of which 1 is on the board, four draws miss it about 32 times
  // in 100. An empty list skips the loop, so no index is drawn from nothing.
  for (std::size_t tries = cells.size(); tries > 0; --tries) {
    PlacementGridCelController* cell = cells[host::random::Rules().Index(cells.size())];
    if (!IsOnBoard(cell->object())) continue;
    // Taking the cell out of the caller's list keeps a later tile from landing on it.
    std::erase(cells, cell);
    return cell;
  }
  return nullptr;
}

void Stamp(host::Object& tile, const TileKind& kind) {
  // Hides every picture first, so that just the one for this kind shows. If that child is missing,
  // the tile stays blank, with its tag and tileType unchanged.
  for (host::Object* child : tile.children()) child->SetActive(false);

  host::Object* picture = tile.Find(kind.child);
  if (!picture) {
    host::log::Warning("在资源预制件中未找到子物体: {}", kind.child);
    return;
  }
  tile.SetTag(kind.tag);
  tile.Get<RandomResourcesController>().tileType = kind.type;
  picture->SetActive(true);
}

}  // namespace

void PlacementManager::UpdateRandomResources() {
  ClearAndDestroyRandomResources();

  // One shrinking copy serves all three calls, so two tiles cannot share a cell, and the board's
  // own list stays whole.
  std::vector<PlacementGridCelController*> freeCells = _placementGridCellList;
  // With the default counts this asks for 2 + 3 + 1 = 6 cells. A shortage is just logged, and the
  // kinds placed first get the cells there are.
  if (std::ssize(freeCells) < _r_树林 + _r_营帐 + _r_村镇) {
    host::log::Error("网格数量不足，无法生成所有资源！");
  }
  PlaceTiles(_r_树林, kForestTile, freeCells);
  PlaceTiles(_r_营帐, kCampTile, freeCells);
  PlaceTiles(_r_村镇, kVillageTile, freeCells);
}

void PlacementManager::ClearAndDestroyRandomResources() {
  // The member is emptied before anything is destroyed; handles whose tile is already gone are
  // skipped.
  for (const auto& tile : std::exchange(_randomResourceList, {})) {
    if (tile) ResourceManager::Instance()->DestroyObject(tile.get(), 0);
  }
}

void PlacementManager::PlaceTiles(int count, const TileKind& kind,
                                  std::vector<PlacementGridCelController*>& cells) {
  ResourceManager& resources = *ResourceManager::Instance();
  for (; count > 0; --count) {
    const PlacementGridCelController* cell = TakeFieldCell(cells);
    if (!cell) return;

    host::Object& tile = resources.InstantiateObject(
        resources.LoadResourceSync<RandomResourcesController>(template_path::kTile));
    tile.SetPosition(cell->object().position());
    host::log::Warning("{} (RandomResourcesController)", tile.name);
    _randomResourceList.emplace_back(&tile);
    Stamp(tile, kind);
  }
}
