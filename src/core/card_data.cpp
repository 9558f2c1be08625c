#include "core/card_data.h"

#include "core/row_ranges.h"

host::Names NamesOf(CardType_Camp) {
  static constexpr std::string_view kNames[] = {"魏", "蜀", "吴", "汉", "兵", "器", "敌人"};
  return kNames;
}

host::Names NamesOf(CardType_Role) {
  static constexpr std::string_view kNames[] = {"猛将", "谋士", "统帅", "神射", "护卫",
                                                "霸王", "乐师", "特殊", "道具"};
  return kNames;
}

host::Names NamesOf(CardType_AttackEffect) {
  static constexpr std::string_view kNames[] = {"无", "眩晕", "点燃", "碎甲", "魅惑", "寒冷"};
  return kNames;
}

CardData CardData::WorkingCopy() const {
  CardData copy = *this;
  copy.AttackEffect = CardType_AttackEffect::无;
  copy.AttackEffectDuration.clear();
  return copy;
}

// The ranges are what the game can live with; an edited table is held to them.
void CardData::Describe(host::Fields& field) {
  constexpr host::Range<float> kAttack{0, 1'000};
  constexpr host::Range<float> kAttackSpeed{0, 10};
  // An enemy troop must hurt, so that heroes who cannot still lose the fight and it ends. A hero
  // may do without, as the supply troop does; a prop never fights.
  constexpr host::Range<float> kEnemyAttack{4, kAttack.highest};
  constexpr host::Range<float> kEnemyAttackSpeed{0.75f, kAttackSpeed.highest};

  field("Id", Id, row_range::kId);
  field("Role", Role);
  field("Camp", Camp);
  field.Label("Name", Name);
  field("SummonsCost", SummonsCost, {0, 100});
  field("Health", Health, {0, 10'000});
  field("MoveSpeed", MoveSpeed, {0, 10});
  // The camp is read before them.
  const bool enemy = Camp == CardType_Camp::敌人;
  field("Attack", Attack, enemy ? kEnemyAttack : kAttack);
  field("AttackSpeed", AttackSpeed, enemy ? kEnemyAttackSpeed : kAttackSpeed);
  field("AttackEffect", AttackEffect);
  field("AttackEffectDuration", AttackEffectDuration);
  field("ActiveSkillCd", ActiveSkillCd, {0, 600});  // Seconds; 0 when there is no active skill.
  field("ActiveSkillAttack", ActiveSkillAttack, {0, 1'000});
  field("ActiveSkillDuration", ActiveSkillDuration, {0, 60});
  field("CurrentLevel", CurrentLevel, {1, 4});
  field("CurrentLevelExperience", CurrentLevelExperience, {0, 100});
  field("CardDescribe", CardDescribe);
  field("SkillDescribe", SkillDescribe);
  field("T_职业羁绊", T_职业羁绊);
  field("T_阵营羁绊", T_阵营羁绊);
  field("T_特殊羁绊", T_特殊羁绊);
  field("Icon", Icon);
  field("Image", Image);
  field("ImageBackground", ImageBackground);
  field("ImageOther_Star", ImageOther_Star);
  field("SpineSkeletonDataAsset", SpineSkeletonDataAsset);
}
