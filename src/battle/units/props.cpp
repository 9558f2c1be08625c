/*
 * Marks props as held and shows their pictures through the table of props, and applies the numbers
 * of two of them.
 */
#include "battle/units/props.h"

#include <utility>

void CharacterData::SetBuffData_道具(std::string_view name) {
  const Prop* prop = FindProp(name);
  // The exchange sets the flag and returns its old value, so a prop given twice activates its
  // picture once.
  if (prop && !std::exchange(this->*prop->held, true)) ActivateProp(name);
}

void CharacterData::ActivateProp(std::string_view propName) const {
  const Prop* prop = FindProp(propName);
  if (prop && !IsEnemy && this->*prop->picture) (this->*prop->picture)->SetActive(true);
}

bool CharacterData::HoldsAnyProp() const {
  return std::ranges::any_of(kProps, [this](const Prop& prop) { return this->*prop.held; });
}

void CharacterData::SetProp_木流牛马() { Card().ActiveSkillCd -= 0.2f; }

void CharacterData::SetProp_拒马() {
  is_拒马 = true;
  refand_Attack_precent += kReflectOf拒马;
}
