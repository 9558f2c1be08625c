// What each hero and boss does when its skill fires.

#include "battle/movement/character_move_action.h"
#include "battle/projectiles/bullet_arrow1.h"
#include "battle/projectiles/launch.h"
#include "battle/rules.h"
#include "battle/skills/character_skill.h"
#include "battle/skills/targets.h"
#include "battle/template_paths.h"
#include "battle/units/character_data.h"
#include "core/audio_manager.h"
#include "host/physics.h"
#include "host/time.h"

namespace {

constexpr float kBurnSeconds = 2;
constexpr float kStunSeconds = 2;
constexpr float kSweepRadius = 1;
constexpr float kSongRadius = 3;

AudioManager& Audio() { return *AudioManager::Instance(); }

// Whoever of the enemy side stands in a box one step ahead of the caster.
Units EnemiesAhead(const CharacterData& caster) {
  const host::Vec3 ahead = caster.MCharacterMove_Action->move_direct;
  const host::OrientedBox box{
      caster.position() + ahead, {1, 0.1f, 0.5f}, host::RotationFromEuler(ahead)};
  Units enemies;
  // The layer decides, not the tag, so a charmed unit is judged by the side it is on now. There is
  // one entry for each collider hit, and each such object must carry CharacterData.
  for (const host::Collider* hit : host::physics::OverlapBox(box, host::MaskOf(kEnemyLayer))) {
    enemies.push_back(&hit->object().Get<CharacterData>());
  }
  return enemies;
}

}  // namespace

// Looks up the caster's exact card name and calls the skill in its row. A card without a row casts
// nothing, yet SetVFX still runs, as it does after a skill that found no target.
void CharacterSkill::ActivationSkill() {
  struct Skill {
    std::string_view card;
    // Every skill in the table has to fit this type, with no arguments and no result. That is why
    // the volley, which is a routine, is entered through StartVolley.
    void (CharacterSkill::*cast)();
  };
  static constexpr Skill kSkills[] = {
      {"赵云", &CharacterSkill::ShowStance_赵云},
      {"关羽", &CharacterSkill::Skil_关羽},
      {"孙策", &CharacterSkill::Skil_孙策},
      {"张飞", &CharacterSkill::Skill_张飞},
      {"周瑜", &CharacterSkill::Skill_周瑜},
      {"甄洛", &CharacterSkill::Skil_甄洛},
      {"王昭君", &CharacterSkill::Skill_王昭君},
      {"诸葛亮", &CharacterSkill::Skill_诸葛亮},
      {"貂蝉", &CharacterSkill::Skil_貂蝉},
      {"黄月英", &CharacterSkill::Skil_黄月英},
      {"太史慈", &CharacterSkill::StartVolley},
      {"BOSS董卓", &CharacterSkill::Skill_2_董卓_张角},
      {"BOSS张角", &CharacterSkill::Skill_2_董卓_张角},
  };

  const Skill* skill = std::ranges::find(kSkills, _characterName, &Skill::card);
  if (skill != std::end(kSkills)) (this->*skill->cast)();
  SetVFX(true);
}

// Strikes nobody in this method; it only places the skill object.
void CharacterSkill::ShowStance_赵云() { SetSkillObject(caster().position(), 5); }

// Strikes the enemies in the box ahead, not those all around. An attack of 10 goes into each hit
// as 30.
void CharacterSkill::Skil_关羽() {
  constexpr float kDamageFactor = 3;
  Audio().Play_Random_Audio("武器", "刀");
  for (CharacterData* enemy : EnemiesAhead(caster())) {
    enemy->HitDamageCalcukate(kDamageFactor * Attack());
  }
  SetSkillObject(caster().position(), 2);
}

// Uses the same box ahead, with a smaller factor and a burn: an attack of 10 goes in as 18.
void CharacterSkill::Skil_孙策() {
  constexpr float kDamageFactor = 1.8f;
  for (CharacterData* enemy : EnemiesAhead(caster())) {
    enemy->HitDamageCalcukate(kDamageFactor * Attack());
    // Set whatever came of the hit, whose outcome is not looked at here.
    enemy->SetBuff_点燃(kBurnSeconds);
  }
  SetSkillObject(caster().position(), 1);
}

// Strikes in a full circle of radius 1, whichever way the caster faces. The damage is the plain
// attack, and the stun comes on top.
void CharacterSkill::Skill_张飞() {
  Audio().Play_Random_Audio("武器", "刀");
  for (CharacterData* enemy : LivingEnemiesWithin(caster().position(), kSweepRadius)) {
    enemy->HitDamageCalcukate(Attack());
    enemy->SetBuff_眩晕(kStunSeconds);
  }
  SetSkillObject(caster().position(), 1);
}

void CharacterSkill::Skill_吕布() {
  constexpr float kDamageFactor = 3;
  Audio().Play_Random_Audio("武器", "刀");
  for (CharacterData* enemy : LivingEnemiesWithin(caster().position(), kSweepRadius)) {
    enemy->HitDamageCalcukate(kDamageFactor * Attack());
  }
  SetSkillObject(caster().position(), 1);
}

// The circle grows with the caster's own reach instead of a fixed radius. An attack of 10 goes
// into each hit as 28.
void CharacterSkill::Skill_周瑜() {
  constexpr float kDamageFactor = 2.8f;
  Audio().PlaySFX("武器", "射箭");
  for (CharacterData* enemy : LivingEnemiesWithin(caster().position(), Reach())) {
    enemy->HitDamageCalcukate(kDamageFactor * Attack());
    enemy->SetBuff_点燃(kBurnSeconds);
  }
  SetSkillObject(caster().position(), 1);
}

// Clears the buffs of the hero side within 3 cells and heals nobody. Each ally gets a skill object
// at its own position, so nothing appears when no one is near.
void CharacterSkill::Skil_甄洛() {
  Audio().PlaySFX("乐器", "古筝");
  for (CharacterData* ally : Within(HeroSide(), caster().position(), kSongRadius)) {
    ally->Clear_Buff();
    SetSkillObject(ally->position(), 1);
  }
}

// The healing is a share of the health in the card's row, not of what the ally has left: a row
// with 200 gives 60, however badly he is hurt.
void CharacterSkill::Skill_王昭君() {
  constexpr float kHealShare = 0.3f;
  Audio().PlaySFX("乐器", "琵琶");
  for (CharacterData* ally : Within(HeroSide(), caster().position(), kSongRadius)) {
    // Not a charmed enemy: a boss would regain more than he loses, and the fight never end.
    if (ally->object().tag() == kHeroTag) ally->Recover_Health(kHealShare * ally->Row().Health);
    // Outside the tag test, so charmed enemies nearby are cleared too, though they are not healed.
    ally->Clear_Buff();
    SetSkillObject(ally->position(), 1, &ally->object());
  }
}

// Pushes every unit with the enemy tag one cell along x, wherever it stands, and then takes health
// from it. Going by the tag, it also moves enemies that are charmed at the time.
void CharacterSkill::Skill_诸葛亮() {
  constexpr host::Vec3 kBoardCentre{3.5f, 0, 3.5f};
  constexpr float kLastColumn = kBoardCells - 1;
  Audio().PlaySFX("自然", "风呼啸");
  SetSkillObject(kBoardCentre, 10, &object());
  for (const CharacterData* enemy : Tagged(kEnemyTag)) {
    // An enemy at x 6 ends in the last column, at 7. One already at 7 or beyond is not pushed, and
    // so loses no health either, because the loss comes at the end of Push.
    if (enemy->position().x < kLastColumn) host::StartRoutine(*this, Push(&enemy->object()));
  }
}

// Takes a handle, because the enemy may be destroyed while the routine waits between frames. It
// must exist when the routine begins, since the first test comes only after the first wait.
host::Routine CharacterSkill::Push(host::Handle<host::Object> enemy) {
  constexpr float kSeconds = 1;
  // Both ends are fixed here, so whatever else moves the enemy during this second is overwritten
  // in the next frame.
  const host::Vec3 start = enemy->position();
  const host::Vec3 end = start + host::Vec3(1, 0, 0);
  for (float elapsed = 0; elapsed < kSeconds;) {
    enemy->SetPosition(host::Lerp(start, end, elapsed / kSeconds));
    elapsed += host::time::Delta();
    co_await host::NextFrame();
    // Has to follow each wait directly, before the loop or the lines after it touch the enemy
    // again. An enemy that is gone ends the routine without the loss of health.
    if (!enemy) co_return;
  }
  // The loop stops short of the end: with frames of 0.25 seconds it places the enemy at 0, 0.25,
  // 0.5 and 0.75 of the way. This line covers the rest.
  enemy->SetPosition(end);
  // Not a hit: it cannot miss, and it does not kill.
  enemy->Get<CharacterData>().Card().Health -= caster().Card().ActiveSkillAttack;
}

void CharacterSkill::Skil_貂蝉() {
  Audio().PlaySFX("乐器", "古筝");
  // The skill object goes to whichever enemy the list names first; neither distance nor health is
  // compared. The test for an empty list has to come before `front`.
  const Units enemies = EnemySide();
  if (!enemies.empty()) SetSkillObject(enemies.front()->position(), 3, &object());
}

// Works in two passes: it finds the enemy with the least health within three times the reach, then
// strikes everyone within one reach of that enemy. With a reach of 2, the target may stand 6 cells
// away, and the blast covers 2 cells around it.
void CharacterSkill::Skil_黄月英() {
  constexpr float kSearchFactor = 3;
  const CharacterData* weakest = nullptr;
  float leastHealth = 9999;
  for (CharacterData* enemy : EnemySide()) {
    if (host::Distance(enemy->position(), caster().position()) > Reach() * kSearchFactor) continue;
    // An equal value is passed over too, so of two equally weak enemies the first in the list is
    // chosen.
    if (enemy->Card().Health >= leastHealth) continue;
    weakest = enemy;
    leastHealth = enemy->Card().Health;
  }
  if (!weakest) return;

  // Copied before any hit, so the circle and the skill object share one centre whatever the hits
  // do to the weakest enemy.
  const host::Vec3 centre = weakest->position();
  for (CharacterData* enemy : Within(EnemySide(), centre, Reach())) {
    enemy->HitDamageCalcukate(Attack());
    enemy->SetBuff_眩晕(kStunSeconds);
  }
  SetSkillObject(centre, 1);
}

void CharacterSkill::StartVolley() { host::StartRoutine(*this, Skil_太史慈()); }

// Fires four arrows, 0.1 seconds apart, at the targets in turn. With three targets they go to the
// first, second, third and first again; a lone target gets all four.
host::Routine CharacterSkill::Skil_太史慈() {
  constexpr float kRange = 3;
  constexpr std::size_t kArrows = 4;
  constexpr float kSecondsBetween = 0.1f;

  // The targets are chosen once, before the first arrow. Handles are kept because the volley lasts
  // several frames, in which a target may be destroyed.
  std::vector<host::Handle<host::Object>> targets;
  for (const CharacterData* enemy : LivingEnemiesWithin(caster().position(), kRange)) {
    targets.emplace_back(&enemy->object());
  }
  // Also keeps the remainder below from dividing by 0.
  if (targets.empty()) co_return;

  for (std::size_t shot = 0; shot < kArrows; ++shot) {
    Audio().PlaySFX("武器", "射箭");
    Launch<Bullet_Arrow1>(template_path::kVolleyArrow, caster().position())
        .Inite_Arrow(targets[shot % targets.size()].get(), Attack(), caster());
    co_await host::Seconds(kSecondsBetween);
  }
}

// Shared by two bosses, whose name only decides the radius. Each hero in range loses a flat 10
// health, regardless of the boss's attack.
void CharacterSkill::Skill_2_董卓_张角() {
  constexpr float kHealthLost = 10;
  const float radius = _characterName == "BOSS张角" ? 8 : 1.5f;
  // Goes by the tag, so a charmed hero is still struck and a charmed enemy is not.
  for (CharacterData* hero : Within(Tagged(kHeroTag), caster().position(), radius)) {
    // Benched heroes carry the same tag and may lie within the radius, so they are left out here.
    if (!IsOnField(hero->object())) continue;
    // Not a hit: it cannot miss, and it does not kill.
    hero->Card().Health -= kHealthLost;
    SetSkillObject(hero->position(), 2, &hero->object());
  }
}
