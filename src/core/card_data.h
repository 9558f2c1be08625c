// A row of the card table: a hero, a soldier, a prop or an enemy troop.
#pragma once

#include <string>

#include "host/records.h"

enum class CardType_Camp { 魏, 蜀, 吴, 汉, 兵, 器, 敌人 };
enum class CardType_Role { 猛将, 谋士, 统帅, 神射, 护卫, 霸王, 乐师, 特殊, 道具 };
enum class CardType_AttackEffect { 无, 眩晕, 点燃, 碎甲, 魅惑, 寒冷 };

host::Names NamesOf(CardType_Camp);
host::Names NamesOf(CardType_Role);
host::Names NamesOf(CardType_AttackEffect);

struct CardData {
  int Id = 0;
  CardType_Role Role = CardType_Role::猛将;
  CardType_Camp Camp = CardType_Camp::魏;
  std::string Name;  // Skins, skills, sounds and special rules all go by it.
  int SummonsCost = 0;
  float Health = 0;
  float MoveSpeed = 0;
  float Attack = 0;
  float AttackSpeed = 0;
  CardType_AttackEffect AttackEffect = CardType_AttackEffect::无;
  std::string AttackEffectDuration;
  float ActiveSkillCd = 0;
  float ActiveSkillAttack = 0;
  float ActiveSkillDuration = 0;
  int CurrentLevel = 0;
  int CurrentLevelExperience = 0;
  std::string CardDescribe;
  std::string SkillDescribe;
  std::string T_职业羁绊;
  std::string T_阵营羁绊;
  std::string T_特殊羁绊;
  host::Sprite Icon;
  host::Sprite Image;
  host::Sprite ImageBackground;
  host::Sprite ImageOther_Star;
  host::SkeletonAsset SpineSkeletonDataAsset;

  // A unit's own copy: everything but the attack effect and its duration.
  CardData WorkingCopy() const;

  void Describe(host::Fields& field);
  bool operator==(const CardData&) const = default;
};
