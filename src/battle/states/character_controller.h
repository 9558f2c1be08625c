// A unit's state machine. It follows the battle's phases, and starts and ends a hero's drag.
#pragma once

#include <vector>

#include "framework/fsm.h"
#include "framework/vesk_event.h"

class CharacterData;

// A stun pauses the machine; nothing enters `Vertigo`.
enum class CharacterStateType { Enter, Exit, Ready, Idle, Move, Die, Attack, Skill, Vertigo };
host::Names NamesOf(CharacterStateType);

class CharacterController final : public FSMStateMachine<CharacterStateType> {
 public:
  ::CharacterData* CharacterData = nullptr;
  std::vector<host::Object*> transformList;  // The machine and the squad figures.
  bool noFristGame = false;                  // The Ready state has been entered before.
  bool IsMouseDrag = false;
  bool isMouseIn = false;

  void Awake() override;
  void Start() override { RegisterEvent(); }
  void Update() override;
  void OnPointerEnter() override { isMouseIn = true; }
  void OnPointerExit() override { isMouseIn = false; }
  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnHandleEventMessage(const IEventMessage& message);

 private:
  void RegistrationState() override;
  void AssignObjectToState() override;
  void RegisterEvent();
  bool CanBeHandled() const;
};
