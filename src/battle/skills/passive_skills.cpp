// What heroes do by themselves: when hurt, when someone falls, or while their window is open.

#include "battle/flow/enemy_level_manager.h"
#include "battle/rules.h"
#include "battle/skills/character_skill.h"
#include "battle/skills/targets.h"
#include "battle/units/character_data.h"
#include "core/audio_manager.h"
#include "host/random.h"

void CharacterSkill::Skil_赵云() {
  constexpr float kStealthSeconds = 5;
  caster().SetStartDeBuff_隐匿(kStealthSeconds);
  SetSkillObject(caster().position(), 1);
}

// The circle is drawn around the fallen enemy and scaled by that enemy's own range bonus. The
// growth compounds: an attack of 100 becomes 120 after one fall and 144 after two.
void CharacterSkill::Enemy_Die_Action() {
  constexpr float kGrowth = 1.2f;
  for (CharacterData* hero : Within(HeroSide(), caster().position(), Reach() * 2)) {
    if (hero->CharacterName == "司马懿") hero->Card().Attack *= kGrowth;
  }
}

void CharacterSkill::Skill_曹操() {
  constexpr std::string_view kCommander = "曹操";
  constexpr float kRadius = 2;
  constexpr float kAttackShare = 0.5f;
  constexpr float kHealShare = 0.3f;

  const Units heroes = HeroSide();
  const auto commander = std::ranges::find(heroes, kCommander, &CharacterData::CharacterName);
  // Nothing happens without the commander on the hero side, when he is the one who fell, or when
  // the fallen unit is an enemy.
  if (commander == heroes.end() || caster().CharacterName == kCommander || caster().IsEnemy) return;

  // Distance is measured from the commander, not from the fallen hero. Within filters its own
  // copy, so the iterator into `heroes` stays valid.
  for (CharacterData* ally : Within(heroes, (*commander)->position(), kRadius)) {
    if (ally->CharacterName == kCommander) continue;
    // Both shares come from the row, so repeated falls add equal amounts: a row attack of 100
    // gains 50 each time, and a row health of 1000 heals 300.
    ally->Card().Attack += kAttackShare * ally->Row().Attack;
    ally->Recover_Health(kHealShare * ally->Row().Health);
    (*commander)->SkillController->SetSkillObject(ally->position(), 1);
  }
}

void CharacterSkill::Skil_郭嘉() {
  constexpr float kChillSeconds = 15;
  AudioManager::Instance()->PlaySFX("技能", "冻结");
  // There is no range test: the whole enemy side is chilled, wherever it stands.
  for (CharacterData* enemy : EnemySide()) {
    enemy->SetStartDeBuff_寒冷(kChillSeconds);
    SetSkillObject(caster().position(), 5);
  }
}

// Every value here is the target's own, not hers.
void CharacterSkill::Skill_孙尚香(CharacterData& target) {
  constexpr int kBurnChancesIn100 = 24;
  constexpr float kBurnSeconds = 1;
  constexpr float kHasteShare = 0.02f;

  // A false result ends the skill before the roll, so neither the burn nor the extra speed can
  // follow.
  if (!target.HitDamageCalcukate(target.Card().Attack)) return;
  if (host::random::Rules().Int(1, 101) > kBurnChancesIn100) return;

  target.SetBuff_点燃(kBurnSeconds);
  target.Card().AttackSpeed += kHasteShare * target.Row().AttackSpeed;
  SetSkillObject(target.position(), 3, &target.object());
}

// The gains stay and compound, and the caster is among those who gain.
void CharacterSkill::SkillCasting_周围对象执行增益() {
  constexpr float kRadius = 1.5f;
  constexpr float kAttackShare = 0.3f;
  const bool hastens = _characterName == "孙权";
  // State_Casting calls this at every tick for whichever unit is casting, so the name test is what
  // limits the gain to these two.
  if (!hastens && _characterName != "刘备") return;

  for (CharacterData* hero : Within(Tagged(kHeroTag), caster().position(), kRadius)) {
    CardData& card = hero->Card();
    if (hastens) {
      card.AttackSpeed += caster().Card().AttackSpeed;
    } else {
      // Taken from the current card, so ticks build on each other: 100 becomes 130, then 169.
      card.Attack += kAttackShare * card.Attack;
    }
    SetSkillObject(hero->position(), 1, &hero->object());
  }
}

void CharacterSkill::Skil_吕布() {
  constexpr float kRadius = 2;
  constexpr float kGrowth = 1.3f;
  for (CharacterData* enemy : Within(Tagged(kEnemyTag), caster().position(), kRadius)) {
    enemy->Card().Attack *= kGrowth;
  }
  SetSkillObject(caster().position(), 1);
}

void CharacterSkill::Skill_1_董卓_张角() const {
  constexpr int kSummoned = 5;
  // Any name other than BOSS张角 summons the 西凉 spearmen.
  EnemyLevelManager::Instance()->PlaceResource(
      kSummoned, _characterName == "BOSS张角" ? "黄巾_长枪兵" : "西凉_长枪兵");
}

void CharacterSkill::SkillCasting_生成(host::Object& targetTransform) {
  // The target may be destroyed during the delay, so it is held by a handle and tested again. The
  // effect appears where the target stands by then, but its parent is the caster.
  host::CallAfter(*this, 1, [this, target = host::Handle(&targetTransform)] {
    if (target) SetSkillObject(target->position(), 1, &object());
  });
}
