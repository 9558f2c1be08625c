// How a unit is hit, healed and killed.

#include "battle/flow/game_play_manager.h"
#include "battle/movement/attack_point_unified_manager.h"
#include "battle/skills/character_skill.h"
#include "battle/states/character_controller.h"
#include "battle/units/character_data.h"
#include "core/resource_manager.h"
#include "host/random.h"

namespace {

constexpr float kChilledDamageFactor = 1.15f;
constexpr float kMostHealth = 99999;
constexpr float kForestMissPercent = -30;
constexpr float kFogMissPercent = -15;

constexpr float kStealthHealthShare = 0.25f;
constexpr float kLastStandSeconds = 15;
constexpr float kLastStandReflect = 0.6f;
constexpr float kAvengerAttackShare = 0.5f;
constexpr float kSecondsUntilGone = 1;

// The other of a pair, or nothing when `name` is neither.
std::string_view PartnerOf(std::string_view name, std::string_view one, std::string_view other) {
  return name == one ? other : name == other ? one : std::string_view();
}

// Looks only through the units on the hero side. The avenger gains half of his Row() attack as a
// flat sum, so 100 there adds 50 whatever his card holds by now.
void GrievePartner(std::string_view fallen) {
  const GamePlayManager& battle = *GamePlayManager::Instance();
  const std::string_view avenger =
      battle.IsPartner_江东双壁 ? PartnerOf(fallen, "周瑜", "孙策") : std::string_view();
  const std::string_view rival =
      battle.IsPartner_宿命对决 ? PartnerOf(fallen, "诸葛亮", "司马懿") : std::string_view();

  for (CharacterData* hero : AttackPointUnifiedManager::Instance()->UnitsOf(false)) {
    if (!avenger.empty() && hero->CharacterName == avenger) {
      hero->Card().Attack += kAvengerAttackShare * hero->Row().Attack;
    }
    if (!rival.empty() && hero->NameContains(rival)) {
      hero->Card().ActiveSkillCd = hero->Row().ActiveSkillCd;
    }
  }
}

}  // namespace

// Tells whether the hit landed: false for a dead unit or a miss, true also for the hit that kills.
// A chilled unit takes 115 from a hit of 100.
bool CharacterData::HitDamageCalcukate(float hitDamage) {
  if (IsDie || !Attack_Check()) return false;

  LoseHealth(Is_寒冷 ? hitDamage * kChilledDamageFactor : hitDamage);
  if (Card().Health > 0) return true;

  if (WorkingName() == "典韦") {
    StartLastStand();
  } else {
    TriggerDeathRules();
    Die();
  }
  return true;
}

// The percentages are negative and add up: forest and fog together make -45, so a roll hits while
// it is below 55. With neither, every roll hits.
bool CharacterData::Attack_Check() {
  Miss_Percent = Cur_On_Tile == Tile_Type::Forest ? kForestMissPercent : 0;
  if (GamePlayManager::Instance()->IsWeather_大雾) Miss_Percent += kFogMissPercent;

  const auto roll = static_cast<float>(host::random::Rules().Int(1, 101));
  return Miss_Percent == 0 || 100 + Miss_Percent > roll;
}

void CharacterData::Recover_Health(float Health) {
  // A last stand is fought at zero health and ends by its clock, so healing is refused until then.
  if (IsDie || IsInLastStand()) return;

  Card().Health = std::min(Card().Health + Health, Row().Health);
  ShowHealth();
}

void CharacterData::LoseHealth(float damage) {
  host::log::Info("{}受到了:{}", CharacterName, damage);
  host::log::Info("血条刷新:");
  Card().Health = std::clamp(Card().Health - damage, 0.f, kMostHealth);
  ShowHealth();

  if (WorkingName() != "赵云") return;
  // For 赵云 Other_Time sums up damage instead of seconds. With 1000 health in Row() the skill comes
  // at 250: three hits of 100 set it off, and the 50 left over are dropped.
  Other_Time += damage;
  if (Other_Time < kStealthHealthShare * Row().Health) return;
  Other_Time = 0;
  SkillController->Skil_赵云();
}

void CharacterData::StartLastStand() {
  // Hits go on landing at zero health and lead here again; without this test each would restart
  // the 15 seconds and add another 0.6 of reflection.
  if (Other_Time > 0) return;

  Other_Time = kLastStandSeconds;
  refand_Attack_precent += kLastStandReflect;
}

void CharacterData::TriggerDeathRules() {
  IsDie = true;  // Already now, so that a rally does not heal the fallen.
  GrievePartner(CharacterName);
  if (IsEnemy) {
    SkillController->Enemy_Die_Action();
  } else {
    SkillController->Skill_曹操();
  }
}

void CharacterData::Die() {
  // Set here too, since the end of a last stand comes straight to Die and not through
  // TriggerDeathRules.
  IsDie = true;
  // Not stunned: a frozen machine would keep the attack animation, whose events strike on.
  RestDeBuff_眩晕();
  AttackPointUnifiedManager::Instance()->UnregisterCharacterMove_action(MCharacterMove_Action);
  Controller->ChangeState(CharacterStateType::Die);
}

void CharacterData::AdvanceDeath(float seconds) {
  // The name is tested because Other_Time holds damage, not seconds, for 赵云. When the clock runs
  // out, the code below already counts this frame towards the one second before the object is
  // destroyed.
  if (Other_Time > 0 && WorkingName() == "典韦") {
    Other_Time -= seconds;
    if (Other_Time <= 0) Die();
  }
  if (!IsDie) return;

  die_anim_time += seconds;
  if (die_anim_time >= kSecondsUntilGone) ResourceManager::Instance()->DestroyObject(&object(), 0);
}
