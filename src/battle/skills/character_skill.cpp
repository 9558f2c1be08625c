/*
 * Drives a unit's skill through cooldown, detection and casting, one step for each frame of a
 * fight. State_Detection raises IsSkillOK and waits there; SpineEvent_ActivationSkill, which comes
 * from outside the cycle, fires the skill and opens the casting window. When the window closes,
 * State_Casting calls RestSkill and the cooldown starts again.
 */
#include "battle/skills/character_skill.h"

#include "battle/flow/game_play_manager.h"
#include "battle/skills/character_attack_damage_range_controller.h"
#include "battle/units/character_data.h"
#include "host/time.h"

void CharacterSkill::Start() {
  _characterData = &object().Get<CharacterData>();
  const CardData& card = caster().Card();
  _characterName = card.Name;
  _skillCD = card.ActiveSkillCd;
  _skillDuration = card.ActiveSkillDuration;
  _skillGameObject = LoadEffectTemplate();
}

void CharacterSkill::Update() {
  if (!IsFighting()) return;

  switch (SkillState) {
    case StateType_Skill::CD: State_CD(); break;
    case StateType_Skill::Detection: State_Detection(); break;
    case StateType_Skill::Casting: State_Casting(); break;
  }
}

void CharacterSkill::State_CD() {
  _currentCD += host::time::Delta();
  if (_currentCD < _skillCD) return;

  SkillState = StateType_Skill::Detection;
  _currentCD = 0;
}

void CharacterSkill::State_Detection() {
  // A cooldown of 0 means that the card has no active skill.
  if (_skillCD != 0) IsSkillOK = true;
}

void CharacterSkill::State_Casting() {
  constexpr float kTickSeconds = 1;
  skillTime_D += host::time::Delta();
  if (skillTime_D >= kTickSeconds) {
    // The surplus is dropped: with frames of 0.4 seconds, a tick comes every 1.2 seconds.
    skillTime_D = 0;
    SkillCasting_周围对象执行增益();
  }

  _Curr_Dration += host::time::Delta();
  if (_Curr_Dration < _skillDuration) return;

  RestSkill();
  _Curr_Dration = 0;
  SkillState = StateType_Skill::CD;
}

void CharacterSkill::SpineEvent_ActivationSkill() {
  ActivationSkill();
  // Firing again inside an open window leaves _Curr_Dration alone, so the window does not grow
  // longer.
  SkillState = StateType_Skill::Casting;
  Cur_skill_cd = _skillDuration;
}

void CharacterSkill::RestSkill() {
  _currentCD = 0;
  IsSkillOK = false;
  SetVFX(false);
}

void CharacterSkill::SetVFX(bool isActive) const {
  const CardData& card = caster().Card();
  if (caster().IsEnemy || card.Camp == CardType_Camp::兵 || card.Role != CardType_Role::统帅)
    return;

  if (host::Object* aura = object().Find("Skill/Skill_" + _characterName))
    aura->SetActive(isActive);
}

void CharacterSkill::SetSkillObject(host::Vec3 position, float Duration,
                                    host::Object* panter) const {
  const CardData& card = caster().Card();
  const bool isEnemyTroop = caster().IsEnemy && card.Role != CardType_Role::统帅;
  // What remains is the player's heroes of any role and enemy commanders, as long as their camp is
  // not 兵.
  if (card.Camp == CardType_Camp::兵 || isEnemyTroop) return;

  // Asks for two children, one by the unit's name and one by the card's. If the names are equal,
  // the second call changes nothing.
  ShowEffect(_skillGameObject, caster().CharacterName, Duration, position, panter).Show(card.Name);
}

float CharacterSkill::Attack() const { return caster().Card().Attack; }

// A factor around 1: a bonus of 0.5 gives 1.5, and no bonus leaves a skill's range as it is.
float CharacterSkill::Reach() const { return caster().Skill_Range_precent + 1; }
