// A unit's states outside the preparation phase. They decide when the mover walks and which
// animation runs; the blows themselves come from that animation's events.
#pragma once

#include "battle/states/character_base_state.h"
#include "host/routine.h"

class CharacterState_Enter final : public CharacterBaseState {
 public:
  void Enter() override;
};

// Adds nothing to the base state.
class CharacterState_Exit final : public CharacterBaseState {};

// The hub of the fight: Move, Attack and Skill return here, and it picks what follows.
class CharacterState_Idle final : public CharacterBaseState {
 public:
  void Enter() override;
  void StateUpdate() override;
  void PlayAnimation() override;

 private:
  // Looks at tags alone, not at distance or health.
  bool HaveTarget() const;
};

// Ends in Attack when the mover clears is_move, or in Idle when the target is gone.
class CharacterState_Move final : public CharacterBaseState {
 public:
  void Enter() override;
  void StateUpdate() override;
  void Exit() override;
  void PlayAnimation() override;
};

class CharacterState_Attack final : public CharacterBaseState {
 public:
  int enemySkillID = 0;

  void Enter() override;
  void StateUpdate() override;
  void Exit() override;
  void PlayAnimation() override;

 private:
  bool WantsToCast() const;
  bool MustCloseIn() const;
};

class CharacterState_Skill final : public CharacterBaseState {
 public:
  void Enter() override;
  void StateUpdate() override;
  void PlayAnimation() override;

 private:
  // Seconds since the state was entered.
  float skill_duration = 0;
};

// For 典韦 this is a mere passage: PlayAnimation sends him on to Idle.
class CharacterState_Die final : public CharacterBaseState {
 public:
  void Enter() override;
  void PlayAnimation() override;

  host::Routine Die_典韦();

 private:
  void VanishAfterAnimation() const;
};
