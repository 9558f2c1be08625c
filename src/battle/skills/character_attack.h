// A unit's normal attack: one blow for each attack event of its animation.
#pragma once

#include "host/library.h"

class CharacterData;

class CharacterAttack : public host::Component {
 public:
  void Awake() override;

  // `target` is the object of the unit's current target.
  virtual void SpineEvent_ActivationAttack(host::Object& target);

 protected:
  CharacterData* MCharacterDataController = nullptr;

 private:
  const host::Template* _attackDamageGameObject = nullptr;
  const host::Template* _WeaponGameObject = nullptr;
};
