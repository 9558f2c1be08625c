// A unit's skill: its cooldown and casting window, its active skill, and its passives.
#pragma once

#include <string>
#include <vector>

#include "host/library.h"
#include "host/routine.h"

class CharacterData;

// A ready skill fires on every attack event until its casting window closes. The cycle runs only
// in a fight, and nothing resets it between waves.
class CharacterSkill final : public host::Component {
 public:
  enum class StateType_Skill { CD, Detection, Casting };

  StateType_Skill SkillState = StateType_Skill::CD;
  float _Curr_Dration = 0;  // Seconds into the casting window.
  bool IsSkillOK = false;   // Ready or casting.

  void Start() override;
  void Update() override;

  void State_CD();
  void State_Detection();
  void State_Casting();
  void SpineEvent_ActivationSkill();
  void RestSkill();
  void SkillDataRest() {}

  // Shows or hides a commander's aura.
  void SetVFX(bool isActive) const;
  // Shows this unit's effect for a while.
  void SetSkillObject(host::Vec3 position, float Duration, host::Object* panter = nullptr) const;

  // In active_skills.cpp.
  void ActivationSkill();
  void Skill_吕布();  // On every fifth blow.

  // In passive_skills.cpp.
  void Skil_赵云();
  void Enemy_Die_Action();  // Of the enemy that has fallen.
  void Skill_曹操();        // Of the hero that has fallen.
  void Skil_郭嘉();
  void Skill_典韦() {}
  void Skill_孙尚香(CharacterData& target);
  void SkillCasting_周围对象执行增益();
  void SkilRest_赵云() {}
  void Skil_吕布();
  void Skill_1_董卓_张角() const;
  void SkillCasting_生成(host::Object& targetTransform);

 private:
  CharacterData& caster() const { return *_characterData; }
  float Attack() const;
  float Reach() const;  // Of the skills that have a range.

  void ShowStance_赵云();
  void Skil_关羽();
  void Skil_孙策();
  void Skill_张飞();
  void Skill_周瑜();
  void Skil_甄洛();
  void Skill_王昭君();
  void Skill_诸葛亮();
  void Skil_貂蝉();
  void Skil_黄月英();
  void StartVolley();
  host::Routine Skil_太史慈();
  void Skill_2_董卓_张角();
  host::Routine Push(host::Handle<host::Object> enemy);

  float _currentCD = 0;
  // Copied from the working card at the first frame; a later bond does not reach them.
  float _skillCD = 0;
  float _skillDuration = 0;
  std::string _characterName;
  CharacterData* _characterData = nullptr;
  std::vector<host::Handle<host::Object>> skillRandomHero;
  std::vector<host::Handle<host::Object>> skillRandomEnemy;
  const host::Template* _skillGameObject = nullptr;
  float Cur_skill_cd = 0;
  float skillTime_D = 0;  // Toward the window's next tick.
};
