/*
 * Builds a level's wave from its row in the level table. On the preparation message it destroys
 * the last wave, picks the enemy types that this level may send and that have a card, and places
 * each type on random cells of the enemy side. Spawned objects are remembered in _gameobjectList,
 * so that the next call can remove them. The same message then has the board scatter its resource
 * tiles anew.
 */
#include "battle/flow/enemy_level_manager.h"

#include "battle/board/placement_grid_cel_controller.h"
#include "battle/board/placement_manager.h"
#include "battle/flow/game_play_manager.h"
#include "battle/pathfinding/asart_cell.h"
#include "battle/template_paths.h"
#include "battle/units/character_data.h"
#include "core/data_manager.h"
#include "core/messages.h"
#include "core/resource_manager.h"
#include "framework/event_manager.h"
#include "host/log.h"
#include "host/random.h"

namespace {

// Ties a count column of the level row to the card it spawns. Below firstLevel the count is not
// sent, whatever the row says.
struct EnemyType {
  int Level_Data::*count;
  std::string_view card;
  int firstLevel;
};

constexpr EnemyType kEnemyTypes[] = {
    {&Level_Data::S_黄巾_长枪兵_锄头, "黄巾_长枪兵_锄头", 1},
    {&Level_Data::S_黄巾_长枪兵, "黄巾_长枪兵", 1},
    {&Level_Data::S_黄巾_弓兵, "黄巾_弓兵", 1},
    {&Level_Data::S_黄巾_投石兵, "黄巾_投石兵", 1},
    {&Level_Data::S_黄巾_盾兵, "黄巾_盾兵", 1},
    {&Level_Data::BOSS张角, "BOSS张角", 1},
    {&Level_Data::S_西凉_长枪兵, "西凉_长枪兵", kFirstLevelOfSecondEra},
    {&Level_Data::S_西凉_弓兵, "西凉_弓兵", kFirstLevelOfSecondEra},
    {&Level_Data::S_西凉_死士, "西凉_死士", kFirstLevelOfSecondEra},
    {&Level_Data::S_西凉_盾兵, "西凉_盾兵", kFirstLevelOfSecondEra},
    {&Level_Data::S_西凉_投石兵, "西凉_投石兵", kFirstLevelOfSecondEra},
    {&Level_Data::BOSS董卓, "BOSS董卓", kFirstLevelOfSecondEra},
};

// Lists the positions from kEnemySideMinX on, preferring walkable cells. A cell without an
// ASartCell counts as walkable.
std::vector<host::Vec3> SpawnPoints() {
  std::vector<host::Vec3> enemySide;
  std::vector<host::Vec3> walkable;
  for (const auto& cell : PlacementManager::Instance()->_placementGridCellList) {
    const host::Vec3 position = cell->object().position();
    if (position.x < kEnemySideMinX) continue;

    enemySide.push_back(position);
    const auto* pathCell = cell->object().TryGet<ASartCell>();
    if (!pathCell || pathCell->IsWalkable) walkable.push_back(position);
  }
  // An empty wave could never be won, so with every cell closed the flags do not count.
  return walkable.empty() ? enemySide : walkable;
}

}  // namespace

void EnemyLevelManager::Awake() {
  // An instance that fails to claim the place loads nothing.
  if (!ClaimInstance(*this)) return;

  _data_Enemy = DataManager::Instance()->SOData_Enemy;
  _data_Level = DataManager::Instance()->SOData_Level;
  _gameobject =
      ResourceManager::Instance()->LoadResourceSync<host::Template>(template_path::kEnemy);
}

void EnemyLevelManager::RegisterEvent() {
  EventManager::Instance()->AddListener<VeskEGamePlay::ChangeToReadyState>(this);
}

void EnemyLevelManager::OnHandleEventMessage(const IEventMessage& message) {
  if (!message.Is<VeskEGamePlay::ChangeToReadyState>()) return;

  host::log::Info("收到敌人生成事件");
  UpdateEnemyLevel();
  PlacementManager::Instance()->UpdateRandomResources();
}

void EnemyLevelManager::UpdateEnemyLevel() {
  // The old wave goes before the row is looked up, so a level without a row ends up with no
  // enemies from either wave.
  for (const auto& enemy : std::exchange(_gameobjectList, {})) {
    ResourceManager::Instance()->DestroyObject(enemy.get(), 0);
  }

  const int level = GamePlayManager::Instance()->CurrentGameLevel;
  const std::vector<Level_Data>& rows = _data_Level->Level_Data_List;
  const auto row = std::ranges::find(rows, level, &Level_Data::level_ID);
  if (row == rows.end()) {
    host::log::Warning("当前关卡数据不存在，关卡编号：{}", level);
    return;
  }

  // An enemy without a card could not be set up, so the wave comes without it.
  const auto known = [](const EnemyType& type) {
    const host::Handle<SOData_Card>& cards = DataManager::Instance()->SOData_Card;
    return cards && cards->FindByName(type.card);
  };
  // `total` adds up every count in the row, while `coming` takes just the types that are sent.
  // With 3 enemies that qualify and 2 whose first level is still ahead, they end at 5 and 3. The
  // wide type keeps the sums of int counts from overflowing.
  std::int64_t total = 0;
  std::int64_t coming = 0;
  std::vector<const EnemyType*> sent;
  for (const EnemyType& type : kEnemyTypes) {
    const int count = (*row).*type.count;
    total += count;
    // Comes before the card check, so a type that is not due yet raises no error about a missing
    // card.
    if (level < type.firstLevel) continue;
    if (known(type)) {
      sent.push_back(&type);
      coming += count;
    } else if (count > 0) {
      host::log::Error("SOData_Card 中没有敌军 {}，它不会出阵", type.card);
    }
  }
  // This is a warning only, measured against all cells of the board; the real limit is in
  // PlaceResource, which stops when its points run out.
  if (std::ssize(PlacementManager::Instance()->_placementGridCellList) < total) {
    host::log::Warning("网格数量不足，无法生成所有资源！");
  }
  if (coming == 0) host::log::Warning("当前关卡没有敌军，开战即胜，关卡编号：{}", level);
  for (const EnemyType* type : sent) PlaceResource((*row).*type->count, type->card);
}

void EnemyLevelManager::PlaceResource(int count, std::string_view characterName) {
  // Each call starts from a fresh list. With 8 points and a count of 10 it places 8 enemies and
  // drops the other 2; a count of zero or less places none. Testing for an empty list also keeps
  // the draw below from having nothing to choose from.
  std::vector<host::Vec3> points = SpawnPoints();
  for (; count > 0 && !points.empty(); --count) {
    const auto point =
        points.begin() + host::random::Rules().Int(0, static_cast<int>(points.size()));
    Spawn_Enemy(*point, characterName);
    // Erasing invalidates the iterator, so the enemy has to be spawned first.
    points.erase(point);
  }
}

void EnemyLevelManager::Spawn_Enemy(host::Vec3 spawn_point, std::string_view enemy_name) {
  host::Object& enemy =
      ResourceManager::Instance()->InstantiateObject(_gameobject, spawn_point, host::kNoRotation);
  // Recorded before the unit check, so that an object without CharacterData is cleared with the
  // next wave too.
  _gameobjectList.emplace_back(&enemy);
  if (auto* unit = enemy.TryGet<CharacterData>()) unit->CharacterName = enemy_name;
}
