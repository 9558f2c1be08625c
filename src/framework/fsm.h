// The state machine that the game flow, every unit and every UI canvas are built on.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "host/component.h"
#include "host/log.h"
#include "host/time.h"

namespace Vesk::FSM {

// Runs one state at a time out of a table keyed by enum value. Awake calls RegistrationState and
// then AssignObjectToState, so the second can count on the states that the first has added. The
// frame callbacks pass to the current state, and do nothing until a first ChangeState has picked
// one. States reach back through StateMachine to switch to a sibling or to fetch its data.
class IFSMState {
 public:
  virtual ~IFSMState() = default;

  virtual void InitializeState() = 0;
  virtual void Enter() = 0;
  virtual void StateUpdate() = 0;
  virtual void StateFixedUpdate() = 0;
  virtual void StateLateUpdate() = 0;
  virtual void Exit() = 0;
};

template <host::NamedEnum T>
class FSMStateMachine;

template <host::NamedEnum T>
class BaseFSMState : public IFSMState, public host::Referent {
 public:
  int StateID = 0;
  // Not owned. AddState sets it, so a state's constructor must not yet change states or fetch
  // siblings.
  FSMStateMachine<T>* StateMachine = nullptr;

  void InitializeState() override {}
  // An override has to call this, or StateDuration keeps counting from an earlier entry. Entered
  // at 12.5, a state reports 1.5 at time 14.
  void Enter() override { _stateStartTime = static_cast<float>(host::time::Now()); }
  void StateUpdate() override {}
  void StateFixedUpdate() override {}
  void StateLateUpdate() override {}
  void Exit() override {}

  float StateDuration() const { return static_cast<float>(host::time::Now()) - _stateStartTime; }

  void IfChangeState(bool condition, T stateType) {
    // The switch is complete when this returns, so a caller's next lines may run in a state that
    // has already had its Exit.
    if (condition) StateMachine->ChangeState(stateType);
  }

  template <class TState>
  TState* GetOrSetOhterStateData(T stateType) const {
    return StateMachine->template GetStateData<TState>(stateType);
  }

 protected:
  float _stateStartTime = 0;
  int StateAnimationHash = 0;
};

template <host::NamedEnum T>
class FSMStateMachine : public host::Component {
 public:
  using State = BaseFSMState<T>;

  std::string state_name;

  void Awake() override {
    RegistrationState();
    AssignObjectToState();
  }
  void Update() override {
    if (_currentState) _currentState->StateUpdate();
  }
  void FixedUpdate() override {
    if (_currentState) _currentState->StateFixedUpdate();
  }
  void LateUpdate() override {
    if (_currentState) _currentState->StateLateUpdate();
  }

  void AddState(T stateType, std::unique_ptr<State> state) {
    // The first registration wins. The current state may be the one in the table, so replacing it
    // would leave _currentState dangling.
    if (FindState(stateType)) {
      host::log::Warning("状态 {} 已存在", host::NameOf(stateType));
      return;
    }
    state->StateID = static_cast<int>(stateType);
    state->StateMachine = this;
    StateMachineTable.push_back({stateType, std::move(state)});
    host::log::Info("状态 {} 添加成功", host::NameOf(stateType));
  }

  // The new state is current before its Enter runs, so Enter may change the state again.
  void ChangeState(T stateType) {
    State* next = FindState(stateType);
    if (!next) {
      host::log::Warning("状态 {} 不存在", host::NameOf(stateType));
      return;
    }
    // Changing to the current state runs neither Exit nor Enter, and its duration goes on
    // counting.
    if (next == _currentState) return;

    state_name = host::NameOf(stateType);
    // The old state is still current during its Exit. A change to another state from there would
    // run the same Exit again, without end.
    if (_currentState) _currentState->Exit();
    _currentState = next;
    next->Enter();
  }

  bool IsCurrentState(T stateType) const {
    const State* state = FindState(stateType);
    if (!state) {
      host::log::Warning("状态类型 '{}' 不存在于 '{}' 状态机中。", host::NameOf(stateType),
                         host::TypeName(typeid(*this)));
    }
    // Before the first change _currentState is null too, so without the test for null an
    // unregistered state would pass as current.
    return state && state == _currentState;
  }

  // Throws std::bad_cast when the registered state is no `TState`.
  template <class TState>
  TState* GetStateData(T stateType) const {
    State* state = FindState(stateType);
    // The cast to a reference throws on a wrong type, which leaves null to mean only that nothing
    // is registered.
    if (state) return &dynamic_cast<TState&>(*state);
    host::log::Warning("状态类型 '{}' 不存在于状态机中。", host::NameOf(stateType));
    return nullptr;
  }

  FSMStateMachine& GetCurrentStateMachine() { return *this; }

 protected:
  struct Entry {
    T type;
    std::unique_ptr<State> state;
  };

  virtual void RegistrationState() {}
  virtual void AssignObjectToState() {}

  std::vector<Entry> StateMachineTable;  // In the order of registration.

 private:
  State* FindState(T stateType) const {
    const auto found = std::ranges::find(StateMachineTable, stateType, &Entry::type);
    return found == StateMachineTable.end() ? nullptr : found->state.get();
  }

  // Not owned. It stays valid while the table grows, since that moves the unique_ptrs and not the
  // states.
  State* _currentState = nullptr;
};

}  // namespace Vesk::FSM

using Vesk::FSM::BaseFSMState;
using Vesk::FSM::FSMStateMachine;
