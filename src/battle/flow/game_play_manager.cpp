#include "battle/flow/game_play_manager.h"

#include <algorithm>
#include <optional>

#include "battle/board/placement_manager.h"
#include "battle/flow/enemy_level_manager.h"
#include "battle/states/character_controller.h"
#include "battle/units/character_data.h"
#include "core/data_manager.h"
#include "core/messages.h"
#include "core/tables.h"
#include "host/assets.h"
#include "host/log.h"
#include "host/pointer.h"
#include "host/scene.h"

namespace {

constexpr int kCoinsForEachWave = 10;

// What a campaign lacks to be played, by the name the player knows it by: a table that failed to
// load or holds no row, which its loading has told, or a card to recruit. Without cards nobody can
// be bought, and without levels nothing comes.
std::optional<std::string_view> Missing() {
  const DataManager& data = *DataManager::Instance();
  if (!data.SOData_Card || data.SOData_Card->CardDataList.empty()) return "卡牌数据";
  if (!data.SOData_Level || data.SOData_Level->Level_Data_List.empty()) return "关卡数据";
  if (std::ranges::none_of(data.SOData_Card->CardDataList, IsRecruitable)) {
    host::log::Notice(
        host::LogType::Error, host::log::FileFault::Unplayable,
        host::assets::JsonFile(PackagedTablePath<SOData_Card>()).string(),
        "no card with an id from {} to {} is a hero or a soldier, so the shop has nobody to "
        "offer, and no battle can begin",
        kOfferedIds.first, kOfferedIds.end - 1);
    return "可招募的武将";
  }
  return std::nullopt;
}

}  // namespace

void GamePlayManager::Awake() {
  Singleton::Awake();
  InitializeGame();
  _enemyManager = &object().At<EnemyLevelManager>("EnemyLevelManager");
}

void GamePlayManager::Start() {
  if (const std::optional<std::string_view> missing = Missing()) {
    SetGamePlayState(GamePlayState::Over, false);
    ShowUnplayable(*missing);
    return;
  }
  SetGamePlayState(GamePlayState::Ready, false);
}

void GamePlayManager::LateUpdate() {
  // Wherever the drag ended, a later tap on the sell zone must find nobody held.
  if (host::pointer::WasReleased()) CurrentSelectMoveingHero = nullptr;
}

void GamePlayManager::InitializeGame() {
  CurrentGameLevel = 1;
  CurrentHealth = kStartingLives;
  CurrentStoreLevel = 1;
}

void GamePlayManager::SetGamePlayState(GamePlayState gamePlayState, bool is_wine) {
  _gamePlayState = gamePlayState;
  switch (gamePlayState) {
    case GamePlayState::Over: VeskEGamePlay::ChangeToOverState::SendEventMessage(); break;
    case GamePlayState::Fighting: VeskEGamePlay::ChangeToFightingState::SendEventMessage(); break;
    case GamePlayState::Ready:
      if (noFrist) PlacementManager::Instance()->CurrentCion += kCoinsForEachWave + lsheng;
      _readyAnnounced = false;
      host::StartRoutine(*this, Level_Tip(is_wine));
      break;
  }
}

void GamePlayManager::StartFight() {
  if (host::AnyWithTag(kEnemyTag)) {
    SetGamePlayState(GamePlayState::Fighting, false);
  } else {
    EndWave(nullptr, true);
  }
}

void GamePlayManager::Skip_Game_state() {
  if (_gamePlayState == GamePlayState::Over) return;  // There is no level to skip to.
  AdvanceLevel();
  SetGamePlayState(GamePlayState::Ready, true);
}

void GamePlayManager::OnUnitDestroyed(CharacterData& unit) {
  // By tag and not by side: an enemy that dies charmed was still part of the wave.
  const bool wasEnemy = unit.object().tag() == kEnemyTag;
  if (!wasEnemy) on_hero_destroyed();
  if (_gamePlayState != GamePlayState::Fighting) return;

  if (!wasEnemy) RemoveCardToUseList(unit);
  if (wasEnemy ? host::AnyWithTag(kEnemyTag) : CountFieldedHeroes() > 0) return;

  EndWave(&unit, wasEnemy);
}

void GamePlayManager::EndWave(CharacterData* last, bool won) {
  if (last && last->Controller) last->Controller->ChangeState(CharacterStateType::Ready);
  if (won) {
    WinWave();
  } else {
    LoseWave();
  }
  noFrist = true;
  SetGamePlayState(GamePlayState::Ready, won);
}

void GamePlayManager::AdvanceLevel() {
  if (++CurrentGameLevel > kLastLevel) VeskEGameManager::ChangeToWinState::SendEventMessage();
}

void GamePlayManager::WinWave() {
  ++lsheng;
  AdvanceLevel();
}

void GamePlayManager::LoseWave() {
  if (--CurrentHealth <= 0) VeskEGameManager::ChangeToOverState::SendEventMessage();
  lsheng = 0;
}
