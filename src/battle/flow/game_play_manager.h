// The battle controller: the run state of one campaign, its phases, level intros and bonds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/rules.h"
#include "core/step_order.h"
#include "framework/singleton.h"
#include "host/callback.h"
#include "host/routine.h"

class CharacterData;
class EnemyLevelManager;

// Over: the campaign cannot be played, for a table that it is played from failed to load, holds no
// row or offers nobody to recruit.
enum class GamePlayState { Ready, Fighting, Over };

class GamePlayManager final : public Singleton<GamePlayManager> {
 public:
  bool IsWeather_暴雨 = false;
  bool IsWeather_大雾 = false;
  bool IsWeather_晴天 = false;
  bool IsWeather_大风 = false;

  int CurrentHealth = kStartingLives;
  int CurrentStoreLevel = 1;
  int CurrentGameLevel = 1;  // Beyond the last level once that is won.
  bool fist_level = true;    // No intro has started yet.
  std::string currentHeroName;
  bool IsSelectCard = false;  // The pointer is over UI, so heroes are not dragged.
  bool IsInStart = false;     // An intro is running, so shop cards are not selected.
  int lsheng = 0;             // The win streak.
  bool Is下一轮恢复 = false;  // Heroes are healed in full at each preparation.
  bool noFrist = false;       // A wave has ended.

  std::vector<host::Handle<CharacterData>> UsedCardList;  // Every hero, the bench included.
  host::Handle<host::Object> CurrentSelectMoveingHero;    // The hero being dragged.
  // As any hero is destroyed, in any phase; he is no longer among the tagged heroes then.
  host::CallbackList<> on_hero_destroyed;

  bool IsPartner_三国鼎立 = false;
  bool IsPartner_红颜劫 = false;
  bool IsPartner_江东双壁 = false;
  bool IsPartner_宿命对决 = false;
  bool IsPartner_官渡双雄 = false;
  bool IsPartner_桃园结义 = false;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  int Order() const override { return step_order::kBattleController; }

  void InitializeGame();

  GamePlayState GetGamePlayState() const { return _gamePlayState; }
  // The one way into a phase. `is_wine` tells the intro whether the last wave was won.
  void SetGamePlayState(GamePlayState gamePlayState, bool is_wine);
  // Fights the wave, or wins it at once when it has no troops, since none would fall to end it.
  void StartFight();
  void Skip_Game_state();

  // In the preparation phase and past the last wave's result, when everyone is back on a cell.
  bool IsBoardOpen() const { return _gamePlayState == GamePlayState::Ready && _readyAnnounced; }

  // Ends the wave if `unit`, which is being destroyed, was the last of its army.
  void OnUnitDestroyed(CharacterData& unit);

  // In level_intro.cpp.
  host::Routine Level_Tip(bool is_wine);

  // In bonds.cpp.
  void AddCardToUseList(CharacterData& data);
  void RemoveCardToUseList(const CharacterData& data);
  void CheckUsedCardList();

 private:
  // `last` is the unit whose fall ended it, if any.
  void EndWave(CharacterData* last, bool won);
  void AdvanceLevel();
  void WinWave();
  void LoseWave();
  void BeginPreparation();
  void InitializeWeather();
  // `missing` is what the campaign lacks, as the player knows it.
  void ShowUnplayable(std::string_view missing);

  GamePlayState _gamePlayState = GamePlayState::Ready;
  bool _readyAnnounced = false;
  EnemyLevelManager* _enemyManager = nullptr;
  std::vector<CardData> _cardBackPackList;
};

inline bool IsFighting() {
  const GamePlayManager* battle = GamePlayManager::Instance().get();
  return battle && battle->GetGamePlayState() == GamePlayState::Fighting;
}
