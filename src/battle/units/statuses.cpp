// A unit's five statuses: chill, burn, stun, charm and stealth.

#include <utility>

#include "battle/movement/attack_point_unified_manager.h"
#include "battle/movement/character_move_action.h"
#include "battle/rules.h"
#include "battle/skills/character_skill.h"
#include "battle/states/character_controller.h"
#include "battle/units/character_data.h"

namespace {

constexpr float kChillSlowdown = 0.3f;
constexpr float kBurnTickSeconds = 0.5f;
constexpr float kBurnTickDamage = 50;
constexpr float kStealthAttackFactor = 2;

// The `end` method must clear the flag at `on`, or the countdown would end the same status again
// in every frame.
struct Status {
  bool CharacterData::*on;
  float CharacterData::*secondsLeft;
  void (CharacterData::*end)();
};

// In the order in which they count down.
constexpr Status kStatuses[] = {
    {&CharacterData::Is_点燃, &CharacterData::Time_点燃, &CharacterData::RestDeBuff_点燃},
    {&CharacterData::Is_寒冷, &CharacterData::Time_寒冷, &CharacterData::RestDeBuff_寒冷},
    {&CharacterData::Is_眩晕, &CharacterData::Time_眩晕, &CharacterData::RestDeBuff_眩晕},
    {&CharacterData::Is_隐匿, &CharacterData::Time_隐匿, &CharacterData::RestDeBuff_隐匿},
    {&CharacterData::Is_魅惑, &CharacterData::Time_魅惑, &CharacterData::RestDeBuff_魅惑},
};

}  // namespace

void CharacterData::SetStartDeBuff_寒冷(float duration) {
  Time_寒冷 = duration;
  // A renewed chill restarts the time but slows only once, so the single addition at its end
  // restores the speed: 1 goes to 0.7 and back to 1.
  if (!std::exchange(Is_寒冷, true)) Movespeed_Percent -= kChillSlowdown;
}

void CharacterData::RestDeBuff_寒冷() {
  Time_寒冷 = 0;
  if (std::exchange(Is_寒冷, false)) Movespeed_Percent += kChillSlowdown;
}

void CharacterData::SetBuff_点燃(float duration) {
  host::log::Info("Fire");
  Is_点燃 = true;
  Time_点燃 = duration;
}

void CharacterData::RestDeBuff_点燃() {
  Time_点燃 = 0;
  Is_点燃 = false;
}

void CharacterData::SetBuff_眩晕(float duration) {
  // The change to Idle below would pull a dead unit out of its Die state.
  if (IsDie) return;

  Is_眩晕 = true;
  Time_眩晕 = duration;
  Controller->ChangeState(CharacterStateType::Idle);
}

void CharacterData::RestDeBuff_眩晕() {
  Time_眩晕 = 0;
  Is_眩晕 = false;
}

void CharacterData::SetBuff_魅惑(float duration) {
  Time_魅惑 = duration;
  // A second charm only renews the time; another ChangeSide would send the unit back to its own
  // side.
  if (std::exchange(Is_魅惑, true)) return;

  // Read before ChangeSide flips it, so this concerns a unit that was an enemy until now.
  if (IsEnemy) SkillController->IsSkillOK = false;
  ChangeSide();
}

void CharacterData::RestDeBuff_魅惑() {
  if (std::exchange(Is_魅惑, false)) ChangeSide();
}

void CharacterData::SetStartDeBuff_隐匿(float duration) {
  Time_隐匿 = duration;
  Is_隐匿 = true;
  AttackPointUnifiedManager::Instance()->Rest_Target_Object(*this, !IsEnemy);
  // Reckoned from Row() and not from the card, so renewing stealth does not double the attack
  // again.
  Card().Attack = kStealthAttackFactor * Row().Attack;
}

void CharacterData::RestDeBuff_隐匿() {
  Time_隐匿 = 0;
  if (std::exchange(Is_隐匿, false)) Card().Attack = Row().Attack;
}

// Ends four of the five statuses; stealth runs on.
void CharacterData::Clear_Buff() {
  RestDeBuff_寒冷();
  RestDeBuff_点燃();
  RestDeBuff_眩晕();
  RestDeBuff_魅惑();
}

// Used both to take a unit over and to give it back, as it only flips the side. The flag, the
// mover and the layer change first, and the unit is then registered anew under the side it now
// has.
void CharacterData::ChangeSide() {
  IsEnemy = !IsEnemy;
  MCharacterMove_Action->is_enemy = IsEnemy;
  object().layer = IsEnemy ? kEnemyLayer : kHeroLayer;

  AttackPointUnifiedManager& registry = *AttackPointUnifiedManager::Instance();
  registry.UnregisterCharacterMove_action(MCharacterMove_Action);
  registry.Insert_CharacterMove_action(MCharacterMove_Action, !IsEnemy);
}

void CharacterData::DropTargetOnOwnSide() {
  // After a change of side the old target may be an ally. A target on the other side is kept.
  if (!CurrentAttackObject || CurrentAttackObject->IsEnemy != IsEnemy) return;

  CurrentAttackObject = nullptr;
  host::log::Info("{}", IsEnemy ? "enemy_null" : "hero_null");
}

void CharacterData::AdvanceStatuses(float seconds) {
  if (Is_点燃) {
    Burst_Time += seconds;
    if (Burst_Time >= kBurnTickSeconds) {
      Burst_Time = 0;
      // A burn tick is an ordinary hit: it can miss in forest or fog, and costs a chilled unit
      // 57.5 instead of 50. It comes before the countdown, so a burn can still tick in the frame
      // in which it ends.
      HitDamageCalcukate(kBurnTickDamage);
    }
  }

  // At most one status ends in a frame; those after it stand still meanwhile.
  for (const Status& status : kStatuses) {
    if (!(this->*status.on)) continue;
    this->*status.secondsLeft -= seconds;
    if (this->*status.secondsLeft > 0) continue;
    (this->*status.end)();
    return;
  }
}
