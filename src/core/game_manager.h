// The game flow: it launches the managers, then moves between the menu and the battle.
#pragma once

#include <string>

#include "framework/fsm.h"
#include "framework/singleton.h"
#include "framework/vesk_event.h"

enum class GameManagerStateType { Launch, Menu, Play, Restart, Exit };
host::Names NamesOf(GameManagerStateType);

// Goes on a top-level object of the first scene, and outlives every scene load.
class GameManager final : public FSMStateMachine<GameManagerStateType>,
                          public WithInstance<GameManager> {
 public:
  void Awake() override;

 private:
  bool PersistentSingletonPattern();  // False for a duplicate, which destroys itself.
  void RegistrationState() override;
  void AssignObjectToState() override;
};

class GameManagerBaseState : public BaseFSMState<GameManagerStateType> {
 public:
  void Enter() override;
  void Exit() override;  // Drops every listener of the game.
  void OnHandleEventMessage(const IEventMessage& message);

 protected:
  virtual void RegisterEvent();
  virtual void SceneLoadingComplete(const std::string& scene);

 private:
  void LoadScene();
  void LoadUI();
  const host::Template* GetUIPrefabPath() const;
};

class GameManagerState_Launch final : public GameManagerBaseState {
 public:
  void Enter() override;

 private:
  void LoadManager();
  host::Object& CreateManagerRoot(std::string name);
  void CreateAllManagers(host::Object& parent);
  template <class T>
  T& CreateManagerChild(std::string name, host::Object& parent) {
    return parent.AddChild(std::move(name)).Add<T>();
  }
};

class GameManagerState_Menu final : public GameManagerBaseState {};

class GameManagerState_Play final : public GameManagerBaseState {
 public:
  float GetData_CurrentGameTime() const { return StateDuration(); }
};

// Play cannot be entered while it is current, so a new battle goes by way of this state.
class GameManagerState_Restart final : public GameManagerBaseState {
 public:
  void Enter() override;
};

class GameManagerState_Exit final : public GameManagerBaseState {
 public:
  void Enter() override;
};
