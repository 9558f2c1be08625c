/*
 * Runs the game's overall flow as a state machine: Launch creates the managers and moves on to
 * Menu, and from then on messages ask for the next state. Entering a state loads its scene, if it
 * has one, and subscribes it to those messages and to the signal for a loaded scene, whose
 * callback creates the state's UI. Leaving a state drops these subscriptions.
 */
#include "core/game_manager.h"

#include <memory>

#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/messages.h"
#include "core/object_pool.h"
#include "core/paths.h"
#include "core/resource_manager.h"
#include "core/save_manager.h"
#include "core/spawn_manager.h"
#include "framework/event_manager.h"
#include "host/engine.h"

using enum GameManagerStateType;

host::Names NamesOf(GameManagerStateType) {
  // In the order of the enumerators, which is how a name is matched to its value.
  static constexpr std::string_view kNames[] = {"Launch", "Menu", "Play", "Restart", "Exit"};
  return kNames;
}

void GameManager::Awake() {
  // An object that fails to claim the instance skips the base Awake, so a duplicate does not start
  // a second state machine.
  if (PersistentSingletonPattern()) FSMStateMachine::Awake();
}

bool GameManager::PersistentSingletonPattern() {
  if (!ClaimInstance(*this)) return false;
  host::KeepAcrossScenes(object());
  return true;
}

void GameManager::RegistrationState() {
  AddState(Launch, std::make_unique<GameManagerState_Launch>());
  AddState(Menu, std::make_unique<GameManagerState_Menu>());
  AddState(Play, std::make_unique<GameManagerState_Play>());
  AddState(Restart, std::make_unique<GameManagerState_Restart>());
  AddState(Exit, std::make_unique<GameManagerState_Exit>());
}

void GameManager::AssignObjectToState() { ChangeState(Launch); }

void GameManagerBaseState::Enter() {
  BaseFSMState::Enter();
  LoadScene();
  RegisterEvent();
  host::scenes::OnLoaded().Add(*this,
                               [this](const std::string& scene) { SceneLoadingComplete(scene); });
}

void GameManagerBaseState::Exit() {
  BaseFSMState::Exit();
  // This call names no listener, so it is not limited to those that the state added. Whatever has
  // to hear messages in the next state must subscribe again after the change.
  EventManager::Instance()->RemoveAllListeners();
  host::scenes::OnLoaded().Remove(*this);
}

void GameManagerBaseState::RegisterEvent() {
  EventManager::Instance()
      ->AddListener<VeskEGameManager::ChangeToMenuState, VeskEGameManager::ChangeToPlayState,
                    VeskEGameManager::ChangeToRestartState, VeskEGameManager::ChangeToExitState>(
          this);
}

void GameManagerBaseState::OnHandleEventMessage(const IEventMessage& message) {
  // A message has one type, so at most one of these four conditions holds.
  IfChangeState(message.Is<VeskEGameManager::ChangeToMenuState>(), Menu);
  IfChangeState(message.Is<VeskEGameManager::ChangeToPlayState>(), Play);
  IfChangeState(message.Is<VeskEGameManager::ChangeToRestartState>(), Restart);
  // Qualified because inside this class a plain Exit means the member function, which hides the
  // enumerator.
  IfChangeState(message.Is<VeskEGameManager::ChangeToExitState>(), GameManagerStateType::Exit);
}

void GameManagerBaseState::LoadScene() {
  // Asks the machine for its current state, so that must already be the new one when Enter runs.
  // Launch, Restart and Exit match neither line and keep the scene that is loaded.
  if (StateMachine->IsCurrentState(Menu)) ResourceManager::Instance()->LoadSceneSync(kMenuScene);
  if (StateMachine->IsCurrentState(Play)) ResourceManager::Instance()->LoadSceneSync(kPlayScene);
}

void GameManagerBaseState::SceneLoadingComplete(const std::string& scene) {
  host::log::Info("场景加载完成: {}", scene);
  LoadUI();
}

void GameManagerBaseState::LoadUI() {
  const host::Template* canvas = GetUIPrefabPath();
  // Null for Restart and Exit, which have no UI of their own, and also when the template for the
  // current state is not set.
  if (!canvas) {
    host::log::Warning("加载当前场景的UI失败");
    return;
  }
  ResourceManager::Instance()->InstantiateObject(canvas);
}

const host::Template* GameManagerBaseState::GetUIPrefabPath() const {
  const ResourceManager& resources = *ResourceManager::Instance();
  if (StateMachine->IsCurrentState(Launch)) return resources.GO_UI_Launch;
  if (StateMachine->IsCurrentState(Menu)) return resources.GO_UI_Menu;
  if (StateMachine->IsCurrentState(Play)) return resources.GO_UI_Play;
  return nullptr;
}

void GameManagerState_Launch::Enter() {
  // The base Enter subscribes through EventManager, so the managers have to exist before it runs.
  LoadManager();
  GameManagerBaseState::Enter();
  IfChangeState(true, Menu);
}

void GameManagerState_Launch::LoadManager() { CreateAllManagers(CreateManagerRoot("Manager")); }

host::Object& GameManagerState_Launch::CreateManagerRoot(std::string name) {
  // As children of the state machine's object, which is kept across scenes, the managers survive
  // scene changes too.
  return StateMachine->object().AddChild(std::move(name));
}

// Each may need those before it.
void GameManagerState_Launch::CreateAllManagers(host::Object& parent) {
  CreateManagerChild<EventManager>("Event", parent).InitializeManager();
  CreateManagerChild<ResourceManager>("Resource", parent).InitializeManager();
  // Copies its tables from ResourceManager, so that one must have finished loading.
  CreateManagerChild<DataManager>("Data", parent).InitializeManager();
  CreateManagerChild<SaveManager>("Save", parent).InitializeManager();
  CreateManagerChild<ObjectPoolManager>("ObjectPool", parent).InitializeManager();
  CreateManagerChild<SpawnManager>("Spawn", parent).InitializeManager();
  // Reads the audio table from DataManager and the volumes and mutes from SaveManager while it
  // initializes.
  CreateManagerChild<AudioManager>("Audio", parent).InitializeManager();
}

void GameManagerState_Restart::Enter() {
  GameManagerBaseState::Enter();
  // Restart is only a step on the way: leaving Play and entering it again is what loads the play
  // scene afresh.
  IfChangeState(true, Play);
}

void GameManagerState_Exit::Enter() {
  GameManagerBaseState::Enter();
  host::Quit();
}
