// A unit in the preparation phase, or on the bench: dragged, dropped, merged and given props.
#pragma once

#include "battle/states/character_base_state.h"
#include "host/collider.h"

class CharacterState_Ready final : public CharacterBaseState {
 public:
  void InitializeReadyState(host::BoxCollider& boxCollider);
  void Enter() override;
  void StateUpdate() override;
  void PlayAnimation() override;

  void RegisterEvent() {}
  void OnHandleEventMessage(const IEventMessage& /*message*/) {}

  // A held hero trails the pointer. When it is let go, this puts it in the middle of the cell that
  // the player means, so that the drop meets whoever stands there and none of the neighbours.
  void LandUnderPointer();

 private:
  void WelcomeBack();
  bool AimAtPointer();
  void MouseDrag();
  void DJ();  // The prop drop.
  void RH();  // The drop resolution.

  host::Vec3 _mouseWorldPos{0};
  host::BoxCollider* _boxCollider = nullptr;
};
