// What every state of a unit does each frame: face the camera and ask for its animation.
#pragma once

#include <span>

#include "battle/states/character_controller.h"

class CharacterBaseState : public BaseFSMState<CharacterStateType> {
 public:
  void GetComponent(CharacterData& heroData, host::Object& spineTransform,
                    std::span<host::Object* const> transformList);
  void InitializeState() override;
  void StateUpdate() override;

  virtual void PlayAnimation() {}

  // The first unit of the opposing army that is nearer than `jl`.
  virtual host::Object* AttackTarget(float jl) const;

 protected:
  CharacterData& unit() const { return *CurrentCharacterData; }
  std::string_view OpposingTag() const;
  // Such a unit never walks: it fights from where it stands.
  bool IsStatic() const;
  void Loop(std::string_view animation, float speed = 1) const;
  void ChangeTo(CharacterStateType state) { IfChangeState(true, state); }

  CharacterData* CurrentCharacterData = nullptr;
  CharacterController* MyCharacterController = nullptr;

 private:
  void RotationObject(host::Object& xtransform) const;

  host::Object* SpineTransform = nullptr;
  std::span<host::Object* const> SpineTransformList;
  host::Object* m_Camera = nullptr;
};
