/*
 * Builds a unit's state machine and drives it by frame updates, battle messages and the pointer.
 * RegistrationState creates the states, and AssignObjectToState supplies them with the unit's
 * parts and enters the first one. From then on the messages switch the unit between preparation
 * and fighting, while the pointer handlers lift and set down a hero.
 */
#include "battle/states/character_controller.h"

#include "battle/flow/game_play_manager.h"
#include "battle/states/combat_states.h"
#include "battle/states/ready_state.h"
#include "battle/units/character_data.h"
#include "battle/units/character_spine.h"
#include "core/messages.h"
#include "framework/event_manager.h"

host::Names NamesOf(CharacterStateType) {
  static constexpr std::string_view kNames[] = {"Enter", "Exit",   "Ready", "Idle",   "Move",
                                                "Die",   "Attack", "Skill", "Vertigo"};
  return kNames;
}

void CharacterController::Awake() {
  // The member bears the name of its type, so the type needs the leading `::`.
  CharacterData = &object().Get<::CharacterData>();
  transformList.push_back(object().Find(kMachineSkeletonPath));
  for (const std::string_view path : kSquadSkeletonPaths) {
    transformList.push_back(object().Find(path));
  }
  // Comes after the list is filled: the states keep a span over transformList, and a later
  // push_back could leave it dangling.
  FSMStateMachine::Awake();
}

void CharacterController::RegistrationState() {
  using enum CharacterStateType;
  AddState(Enter, std::make_unique<CharacterState_Enter>());
  AddState(Exit, std::make_unique<CharacterState_Exit>());
  AddState(Ready, std::make_unique<CharacterState_Ready>());
  AddState(Idle, std::make_unique<CharacterState_Idle>());
  AddState(Move, std::make_unique<CharacterState_Move>());
  AddState(Die, std::make_unique<CharacterState_Die>());
  AddState(Attack, std::make_unique<CharacterState_Attack>());
  AddState(Skill, std::make_unique<CharacterState_Skill>());
}

void CharacterController::AssignObjectToState() {
  GetStateData<CharacterState_Ready>(CharacterStateType::Ready)
      ->InitializeReadyState(object().Get<host::BoxCollider>());
  for (const Entry& entry : StateMachineTable) {
    // Every state in the table is fetched as a CharacterBaseState, so a newly registered one must
    // derive from it.
    auto& state = *GetStateData<CharacterBaseState>(entry.type);
    state.GetComponent(*CharacterData, object().At(kMainSkeletonPath), transformList);
    state.InitializeState();
  }
  // Comes last, when all states have their unit, skeletons and camera.
  ChangeState(CharacterStateType::Enter);
}

void CharacterController::Update() {
  // A stunned unit's machine stands still, so its state neither turns it to the camera nor asks
  // for an animation. Messages can still change the state.
  if (!CharacterData->Is_眩晕) FSMStateMachine::Update();
}

void CharacterController::RegisterEvent() {
  EventManager::Instance()
      ->AddListener<VeskEGamePlay::ChangeToReadyState, VeskEGamePlay::ChangeToFightingState>(this);
}

void CharacterController::OnHandleEventMessage(const IEventMessage& message) {
  if (message.Is<VeskEGamePlay::ChangeToReadyState>()) {
    ChangeState(CharacterStateType::Ready);
  } else if (message.Is<VeskEGamePlay::ChangeToFightingState>() && !IsOnBench(object())) {
    ChangeState(CharacterStateType::Idle);
  }
}

bool CharacterController::CanBeHandled() const {
  return GamePlayManager::Instance()->IsBoardOpen() && !CharacterData->IsEnemy &&
         !CharacterData->IsDie;
}

void CharacterController::OnPointerDown() {
  if (!CanBeHandled()) return;

  GamePlayManager& battle = *GamePlayManager::Instance();
  IsMouseDrag = true;
  battle.currentHeroName = CharacterData->CharacterName;
  battle.CurrentSelectMoveingHero = &object();
  VeskEGamePlay::ReadyState_HeroUp::SendEventMessage();
  CharacterData->_placementGridCell = nullptr;
}

void CharacterController::OnPointerUp() {
  // Reads and clears the flag in one step, so a release without an accepted press does nothing.
  // CanBeHandled is not asked again: a hero already lifted is set down even if the board has
  // closed meanwhile.
  if (!std::exchange(IsMouseDrag, false)) return;

  GetStateData<CharacterState_Ready>(CharacterStateType::Ready)->LandUnderPointer();
  GamePlayManager::Instance()->currentHeroName.clear();
  VeskEGamePlay::ReadyState_HeroDown::SendEventMessage();
}
