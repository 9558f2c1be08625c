/*
 * Turns an attack event of a unit's animation into one blow. SpineEvent_ActivationAttack joins the
 * attacker, its living target and its current attack value in a Blow, lets Reflect send part of it
 * back, and then passes it to Deliver. Deliver looks the attacker's name up in kDeliveries, and
 * the row found decides whether the damage lands at once, goes with a projectile or is left to a
 * skill.
 */
#include "battle/skills/character_attack.h"

#include <cmath>

#include "battle/flow/game_play_manager.h"
#include "battle/name_rule.h"
#include "battle/projectiles/bullet_arrow1.h"
#include "battle/projectiles/bullet_stone.h"
#include "battle/projectiles/launch.h"
#include "battle/skills/character_skill.h"
#include "battle/template_paths.h"
#include "battle/units/character_data.h"
#include "core/audio_manager.h"
#include "core/resource_manager.h"
#include "host/log.h"
#include "host/random.h"

namespace {

constexpr float kReflectChillSeconds = 1;
constexpr float kStoneSpeed = 5;
constexpr int kCharmChancesIn99 = 14;
constexpr float kCharmSeconds = 3;
constexpr float kBlowsForEachSweep = 5;
constexpr float kBlowsForEachFrenzy = 15;
constexpr float kFrenzySpeedShare = 0.25f;

// Holds references, and exists only while the attack event is handled. Whatever outlives that,
// such as a projectile, must be given the values it needs and not the Blow.
struct Blow {
  CharacterData& attacker;
  CharacterData& target;
  float damage;

  void Land() const { target.HitDamageCalcukate(damage); }
};

void PlayWeapon(std::string_view clip) {
  AudioManager::Instance()->Play_Random_Audio("武器", clip);
}

void Strike(const Blow& blow, std::string_view weapon) {
  PlayWeapon(weapon);
  blow.Land();
}

void ThrowStone(const Blow& blow) {
  AudioManager::Instance()->PlaySFX("单位", "投石");
  auto& stone = Launch<Bullet_Stone>(template_path::kStone, blow.attacker.position());
  stone.thrower = blow.attacker.CharacterName;
  stone.Inite_Bullet(blow.target.object(), kStoneSpeed, blow.damage);
}

void Shoot(const Blow& blow, Bullet_Arrow1::HitCallback onHit = {}) {
  PlayWeapon("射箭");
  Launch<Bullet_Arrow1>(template_path::kArrow, blow.attacker.position())
      .Inite_Arrow(&blow.target.object(), blow.damage, blow.attacker, std::move(onHit));
}

void ShootAs孙尚香(const Blow& blow) {
  CharacterSkill& skill = *blow.attacker.SkillController;
  // The lambda runs when the arrow strikes, so it captures the skill and not the Blow.
  Shoot(blow, {skill, [&skill](CharacterData& struck) { skill.Skill_孙尚香(struck); }});
}

void StrikeAs吕布(const Blow& blow) {
  CharacterData& hero = blow.attacker;
  PlayWeapon("刀");
  // The count is kept on the unit, so it runs on from blow to blow. Blow 15 is a multiple of both
  // 5 and 15: it sweeps first and then adds speed.
  const float count = ++hero.Other_Time;
  if (std::fmod(count, kBlowsForEachSweep) == 0) hero.SkillController->Skill_吕布();
  if (std::fmod(count, kBlowsForEachFrenzy) == 0) {
    // The share is taken from the row and not from the raised card, so the gains add up evenly: a
    // row speed of 2 gives +0.5 at blow 15 and again at blow 30.
    hero.Card().AttackSpeed += kFrenzySpeedShare * hero.Row().AttackSpeed;
  }
  blow.Land();
}

void StrikeAs典韦(const Blow& blow) {
  AudioManager::Instance()->Play_Random_Audio("受击", "受击");
  blow.Land();
}

void StrikeAsBeauty(const Blow& blow) {
  // Without the bond the roll is not made, and nothing is drawn from the Rules generator.
  if (GamePlayManager::Instance()->IsPartner_红颜劫 &&
      host::random::Rules().Int(1, 100) <= kCharmChancesIn99) {
    blow.target.SetBuff_魅惑(kCharmSeconds);
  }
  blow.Land();
}

struct Delivery {
  NameList names;
  void (*deliver)(const Blow&);
};

// Searched from the top, and the first row that has the name wins, so a name put in two rows uses
// the upper one.
constexpr Delivery kDeliveries[] = {
    {kCatapults, ThrowStone},
    {{"西凉_弓兵", "黄巾_弓兵", "太史慈"}, [](const Blow& blow) { Shoot(blow); }},
    {{"孙尚香"}, ShootAs孙尚香},
    // All the damage of these two comes from their skills.
    {{"关羽", "张飞"}, [](const Blow&) {}},
    {{"吕布"}, StrikeAs吕布},
    {{"赵云"}, [](const Blow& blow) { Strike(blow, "刀"); }},
    {{"典韦"}, StrikeAs典韦},
    {{"刘备", "孙策", "孙权", "袁绍", "曹操"}, [](const Blow& blow) { Strike(blow, "剑"); }},
    {{"盾兵", "黄巾_盾兵", "西凉_盾兵"}, [](const Blow& blow) { Strike(blow, "盾牌格挡"); }},
    {{"甄洛", "王昭君", "貂蝉"}, StrikeAsBeauty},
};

void Reflect(const Blow& blow) {
  const float reflected = blow.damage * blow.target.refand_Attack_precent;
  // With 40 damage and a share of 0.25, 10 goes back to the attacker. A share of 0 ends here,
  // without a hit or a chill.
  if (!(reflected > 0)) return;

  blow.attacker.HitDamageCalcukate(reflected);
  if (blow.target.IsInLastStand()) blow.attacker.SetStartDeBuff_寒冷(kReflectChillSeconds);
}

void Deliver(const Blow& blow) {
  for (const Delivery& delivery : kDeliveries) {
    if (!IsOneOf(blow.attacker.CharacterName, delivery.names)) continue;
    delivery.deliver(blow);
    return;
  }
  Strike(blow, host::random::Cosmetic().Int(1, 3) == 1 ? "剑" : "刀");
}

}  // namespace

void CharacterAttack::Awake() {
  ResourceManager& resources = *ResourceManager::Instance();
  MCharacterDataController = &object().Get<CharacterData>();
  _attackDamageGameObject = resources.LoadResourceSync<host::Template>(template_path::kEffect);
  _WeaponGameObject = resources.LoadResourceSync<host::Template>(template_path::kWeapon);
}

// The object passed in is ignored. The target is asked for again, and with none alive the event
// does nothing more.
void CharacterAttack::SpineEvent_ActivationAttack(host::Object& /*target*/) {
  CharacterData& attacker = *MCharacterDataController;
  host::log::Info("{},攻击了", attacker.CharacterName);
  CharacterData* target = attacker.LivingTarget();
  if (!target) return;

  // The blow is delivered even if its reflection has just killed the attacker.
  const Blow blow{attacker, *target, attacker.Card().Attack};
  // Works from the full damage before delivery, so archers and catapults suffer it when they
  // shoot, and 关羽 and 张飞 suffer it although their own delivery is empty.
  Reflect(blow);
  Deliver(blow);
}
