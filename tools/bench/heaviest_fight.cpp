/*
 * Sets up a crowded battle and keeps its units alive while the caller steps through it. The
 * constructor raises the health in the shared card table. Prepare then fills the board and bench,
 * moves on to the last level and gathers the units present, and Begin does the same before
 * starting the fight. Step advances one frame and refills only the units that the latest Prepare
 * gathered.
 */
#include "bench/heaviest_fight.h"

#include <stdexcept>

#include "core/data_manager.h"
#include "core/messages.h"
#include "host/scene.h"

namespace bench {
namespace {

// Those whose skills do and show the most. The first four stand in front.
constexpr std::string_view kFielded[] = {"关羽", "张飞",   "孙策",   "曹操",
                                         "周瑜", "诸葛亮", "太史慈", "王昭君"};
constexpr std::string_view kBenched[kBenchSize] = {"刘备", "孙权", "司马懿", "貂蝉",
                                                   "甄洛", "袁绍", "吕布",   "黄月英"};
constexpr float kBenchX = -2;

// More than anyone can lose in a frame.
constexpr float kHealth = 5000;

void AwaitPreparation(Game& game) {
  if (!game.AwaitPreparation()) throw std::runtime_error("the intro does not end");
}

void ShowWeather(std::string_view shown) {
  for (const std::string_view weather : kWeathers) {
    const std::string effect = host::Format("Environment/VFX_{}", weather);
    Game::Battle().object().At(effect).SetActive(weather == shown);
  }
}

}  // namespace

HeaviestFight::HeaviestFight(std::uint64_t seed)
    : game_(Game::InMenu({.settings = {.asset_dir = host::InstalledAssetDir(), .seed = seed}})) {
  // A session records the whole log, which a player's game does not even format.
  host::log::Unsubscribe(game_);
  host::log::Subscribe(game_, host::LogType::Error, [](const host::LogLine& line) {
    fmt::print(stderr, "bench: {}\n", line.message);
  });
  for (CardData& row : DataManager::Instance()->SOData_Card->CardDataList) row.Health = kHealth;
}

void HeaviestFight::Begin(std::string_view weather, const std::function<void()>& show) {
  Prepare(weather, show, kFightsFirstRow);
  game_.StartFight();
}

void HeaviestFight::Prepare(std::string_view weather, const std::function<void()>& show,
                            int first_row) {
  // A play manager already exists when an earlier fight was set up, so that battle is restarted;
  // otherwise play is entered from the menu.
  if (GamePlayManager::Instance()) {
    VeskEGameManager::ChangeToRestartState::SendEventMessage();
  } else {
    VeskEGameManager::ChangeToPlayState::SendEventMessage();
  }
  game_.Step();
  show();
  AwaitPreparation(game_);
  show();

  game_.ClearTiles();
  Game::Battle().CurrentStoreLevel = kMaxStoreLevel;
  for (int i = 0; i < kBenchSize; ++i) {
    // With `first_row` 2, index 1 lands at {3, 3} and index 5 directly behind it at {2, 3}.
    game_.Place(kFielded[i], {i < 4 ? 3.f : 2.f, static_cast<float>(first_row + i % 4)});
    show();
    game_.Place(kBenched[i], {kBenchX, static_cast<float>(i)});
    show();
  }

  // One short of the last level, because the skip leads on into the next level's preparation.
  Game::Battle().CurrentGameLevel = kLastLevel - 1;
  Game::Battle().Skip_Game_state();
  AwaitPreparation(game_);
  ShowWeather(weather);
  show();

  // Gathered after the last wait, replacing the handles of an earlier fight; units that appear
  // later are not refilled by Step.
  const std::vector<CharacterData*> units = host::FindComponents<CharacterData>();
  units_.assign(units.begin(), units.end());
}

void HeaviestFight::Step() {
  game_.Step();
  for (const auto& unit : units_) unit->Card().Health = kHealth;
}

}  // namespace bench
