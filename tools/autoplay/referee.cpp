/*
 * Checks the running battle once per call of WatchFrame and gathers what it learns in one
 * Findings. Each call compares the battle with was_fighting_, left by the call before, to see
 * where a fight begins, and adds the frame's time to that fight. Broken invariants, logged errors
 * and notices all end in CountError, which counts them and tells them with seed and frame. Coins,
 * positions and health also go into the digest in a fixed order, so that two runs can be compared
 * by one number.
 */
#include "autoplay/referee.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>

#include "battle/board/placement_grid_cel_controller.h"
#include "battle/board/placement_manager.h"
#include "battle/flow/game_play_manager.h"
#include "battle/skills/targets.h"
#include "battle/states/character_controller.h"
#include "battle/units/character_data.h"
#include "host/log.h"
#include "host/settings.h"
#include "host/time.h"

namespace autoplay {
namespace {

void Tell(std::string_view message) {
  fmt::print(stderr, "seed {}, frame {}: {}\n", host::settings().seed, host::time::Frame(),
             message);
}

// The distance has a tolerance because positions are floats. A hero without a last cell passes
// only while it is dragged.
bool IsHeldOrOnCell(const CharacterData& hero) {
  constexpr float kTolerance = 0.01f;
  return hero.Controller->IsMouseDrag ||
         (hero.LastGridCell &&
          host::Distance(hero.position(), hero.LastGridCell->object().position()) < kTolerance);
}

}  // namespace

// One overlong fight is enough. The time is the sum of frame deltas, and a fight of exactly
// kLongestFightSeconds has not stalled.
bool Findings::has_stalled() const {
  return std::ranges::any_of(fight_seconds,
                             [](double seconds) { return seconds > kLongestFightSeconds; });
}

Referee::Referee(bool verbose) : verbose_(verbose) {
  // As the terminal shows them, so that an exception is told from an error, and a fault of a file
  // once, by its notice alone.
  host::log::Subscribe(*this, host::LogType::Error, [this](const host::LogLine& line) {
    if (!line.told) CountError(line.Text());
  });
  host::log::SubscribeNotices(*this, [this](std::string_view notice) { CountError(notice); });
}

void Referee::WatchFrame() {
  const GamePlayManager* battle = GamePlayManager::Instance().get();
  if (!battle) {
    // Forgetting the fight here makes the next battle open an entry of its own, instead of adding
    // to the time of the last one.
    was_fighting_ = false;
    return;
  }
  // The lower bound is the highest level so far, so the value never falls: after level 3, a new
  // game at level 1 still leaves 3.
  findings_.level = std::clamp(battle->CurrentGameLevel, findings_.level, kLastLevel);
  WatchPhase(*battle);

  const int coins = PlacementManager::Instance()->CurrentCion;
  Require(coins >= 0, "coins are never negative");
  Digest(static_cast<float>(coins));

  for (CharacterData* enemy : Tagged(kEnemyTag)) WatchUnit(*enemy);
  for (CharacterData* hero : Tagged(kHeroTag)) {
    WatchUnit(*hero);
    Require(!battle->IsBoardOpen() || IsHeldOrOnCell(*hero),
            "in the preparation every hero that is not held stands on a cell");
  }
}

void Referee::WatchPhase(const GamePlayManager& battle) {
  const bool fighting = IsFighting();
  // True only in the first frame of a fight, so the cap is checked and the line-up told once for
  // each.
  if (fighting && !was_fighting_) {
    Require(CountFieldedHeroes() <= PopulationCap(battle.CurrentStoreLevel),
            "a fight never starts above the cap");
    findings_.fight_seconds.push_back(0);
    if (verbose_) TellLineUp(battle);
  }
  // The branch above has pushed an entry by the time a fight is on, so back() has one to add to.
  if (fighting) findings_.fight_seconds.back() += host::time::Delta();
  was_fighting_ = fighting;
}

void Referee::WatchUnit(CharacterData& unit) {
  // An enemy gets its card in its first frame.
  const float health = unit._currentCardData ? unit.Card().Health : 0;
  const host::Vec3 position = unit.position();
  for (const float value : {position.x, position.y, position.z, health}) {
    Require(!std::isnan(value), "no position or health is NaN");
    Digest(value);
  }
}

void Referee::TellLineUp(const GamePlayManager& battle) const {
  std::string line = host::Format("level {}, {} lives, {} coins", battle.CurrentGameLevel,
                                  battle.CurrentHealth, PlacementManager::Instance()->CurrentCion);
  for (CharacterData* hero : Tagged(kHeroTag)) {
    if (!IsOnField(hero->object())) continue;
    const CardData& card = hero->Card();
    line += host::Format("; {} level {} health {:.0f} attack {:.0f}", card.Name, card.CurrentLevel,
                         card.Health, card.Attack);
  }
  Tell(line);
}

// The set stores views and not copies, so the invariant's text must outlive the referee, as a
// string literal does.
void Referee::Require(bool holds, std::string_view invariant) {
  if (!holds && broken_.insert(invariant).second) CountError(host::Format("broken: {}", invariant));
}

void Referee::CountError(std::string_view message) {
  ++findings_.errors;
  Tell(message);
}

// The rotation makes the order of values matter, and multiplying by an odd number modulo 2^64
// loses nothing. The bits are taken as they are, so even the smallest difference in a float
// changes the digest.
void Referee::Digest(float value) {
  constexpr std::uint64_t kOddMultiplier = 0x9e3779b97f4a7c15;
  findings_.digest =
      (std::rotl(findings_.digest, 5) ^ std::bit_cast<std::uint32_t>(value)) * kOddMultiplier;
}

}  // namespace autoplay
