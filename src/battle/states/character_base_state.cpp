/*
 * Does the work that a unit's states share: StateUpdate turns the spine and the canvas, then asks
 * the concrete state for its animation. GetComponent and InitializeState must both have run before
 * the first update, because the pointers they set are used without a test.
 */
#include "battle/states/character_base_state.h"

#include "battle/name_rule.h"
#include "battle/rules.h"
#include "battle/tilt.h"
#include "battle/units/character_data.h"
#include "battle/units/character_spine.h"
#include "host/scene.h"

void CharacterBaseState::GetComponent(CharacterData& heroData, host::Object& spineTransform,
                                      std::span<host::Object* const> transformList) {
  // The cast to a reference throws std::bad_cast if another kind of machine owns the state.
  MyCharacterController =
      &dynamic_cast<CharacterController&>(StateMachine->GetCurrentStateMachine());
  CurrentCharacterData = &heroData;
  SpineTransform = &spineTransform;
  // Only a view: the caller's list must outlive the state and must not be reallocated.
  SpineTransformList = transformList;
}

void CharacterBaseState::InitializeState() { m_Camera = &host::Camera::Main().object(); }

void CharacterBaseState::StateUpdate() {
  RotationObject(*SpineTransform);
  RotationObject(*unit().transformCanvas);
  PlayAnimation();
}

host::Object* CharacterBaseState::AttackTarget(float jl) const {
  for (host::Object* opponent : host::FindWithTag(OpposingTag())) {
    // Search order decides, not distance: with `jl` at 5, a unit 4 away that is found first wins
    // over one 1 away.
    if (host::Distance(opponent->position(), unit().position()) < jl) return opponent;
  }
  return nullptr;
}

std::string_view CharacterBaseState::OpposingTag() const {
  return unit().IsEnemy ? kHeroTag : kEnemyTag;
}

bool CharacterBaseState::IsStatic() const {
  return !IsOnBoard(unit().object()) || HasMachine(unit().WorkingName());
}

void CharacterBaseState::Loop(std::string_view animation, float speed) const {
  if (unit().Spine) unit().Spine->PlayAnimation(animation, speed, true);
}

void CharacterBaseState::RotationObject(host::Object& xtransform) const {
  if (unit().position().z <= kFrontRowMaxZ) {
    xtransform.local_euler.x = kBoardPitch;
  } else if (!TiltToCamera(xtransform, *m_Camera)) {
    return;
  }
  for (host::Object* figure : SpineTransformList) {
    // Entries are null where the unit lacks that skeleton.
    if (figure) figure->local_euler = xtransform.local_euler;
  }
}
