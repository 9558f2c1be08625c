// The real game on an empty field, where a test chooses the units and their numbers.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "battle/skills/character_attack_damage_range_controller.h"
#include "battle/states/character_controller.h"
#include "core/messages.h"
#include "framework/event_manager.h"
#include "host/scene.h"
#include "support/game.h"

// What is written into a card's row before its unit is made. Attack animations last a second and
// strike in the middle, so `speed` is also the number of blows in a second.
struct Stats {
  float health = 1000;
  float attack = 10;
  float speed = 1;
  float cooldown = 0;  // No active skill.
  float window = 0.1f;
  float skill_attack = 0;

  void WriteTo(CardData& row) const {
    row.Health = health;
    row.Attack = attack;
    row.AttackSpeed = speed;
    row.ActiveSkillCd = cooldown;
    row.ActiveSkillDuration = window;
    row.ActiveSkillAttack = skill_attack;
  }
};

// Counts the messages of one class from its creation on.
template <class Message>
class Heard : public host::Referent {
 public:
  int count = 0;

  Heard() { EventManager::Instance()->AddListener<Message>(this); }
  void OnHandleEventMessage(const IEventMessage& /*message*/) { ++count; }
};

inline float Health(CharacterData& unit) { return unit.Card().Health; }
inline float Lost(CharacterData& unit) { return unit.Row().Health - unit.Card().Health; }

inline void Kill(CharacterData& unit) {
  while (unit.Card().Health > 0) unit.HitDamageCalcukate(unit.Card().Health);
}

inline bool IsIn(const CharacterData& unit, CharacterStateType state) {
  return unit.Controller->IsCurrentState(state);
}

inline int EffectsShown(std::string_view name) {
  return static_cast<int>(std::ranges::count_if(
      host::FindComponents<CharacterAttackDamageRangeController>(), [name](const auto* effect) {
        const host::Object* picture = effect->object().Find(host::Format("Skill_{}", name));
        return picture && picture->active();
      }));
}

class Arena : public testing::Test {
 protected:
  explicit Arena(const Game::Options& options = {}) : game(Game::InPreparation(options)) {
    game.ClearField();
    battle.CurrentStoreLevel = kMaxStoreLevel;
  }

  CharacterData& Hero(std::string_view card, Cell cell, const Stats& stats = {}) {
    stats.WriteTo(Game::Row(card));
    return game.Place(card, cell);
  }

  CharacterData& Enemy(std::string_view card, Cell cell, const Stats& stats = {}) {
    stats.WriteTo(Game::Row(card));
    return game.Spawn(card, cell);
  }

  // Catapults without stones: they stay where they are, and hurt nobody.
  CharacterData& Dummy(Cell cell) { return Enemy("黄巾_投石兵", cell, {.attack = 0}); }
  CharacterData& Bystander(Cell cell) { return Hero("投石兵", cell, {.attack = 0}); }

  // Plays on until the unit next loses health, and tells how much; 0 if it does not.
  float NextLoss(CharacterData& unit, float seconds = 10) {
    const float before = Health(unit);
    if (!game.WaitUntil([&] { return Health(unit) < before; }, seconds)) return 0;
    return before - Health(unit);
  }

  std::vector<float> NextLosses(CharacterData& unit, std::size_t count) {
    std::vector<float> losses(count);
    for (float& loss : losses) loss = NextLoss(unit);
    return losses;
  }

  template <class Condition>
  double SecondsUntil(Condition condition, float limit = 30) {
    const double start = host::time::Now();
    EXPECT_TRUE(game.WaitUntil(condition, limit)) << "not within " << limit << " seconds";
    return host::time::Now() - start;
  }

  Game game;
  GamePlayManager& battle = Game::Battle();
  PlacementManager& board = Game::Board();
};

// For whatever takes minutes, or must hold on a slow machine: every frame is the longest there is.
class ArenaWithLongFrames : public Arena {
 protected:
  ArenaWithLongFrames() : Arena({.frame_seconds = 0.1f}) {}
};
