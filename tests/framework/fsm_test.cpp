/*
 * Drives a small state machine and compares the log of calls that its states leave behind.
 * MoodMachine registers three of the four moods, each with a Noting state that writes down the
 * call, its own number and the machine's state name at that moment. The fourth mood, Unknown, has
 * a name but no state, which serves the tests of mistakes.
 */
#include "framework/fsm.h"

#include <gmock/gmock.h>

#include "host/scene.h"
#include "support/session.h"

enum class Mood { Calm, Angry, Startled, Unknown };

// Names go by enumerator value, so a new mood needs its name at the same position.
static host::Names NamesOf(Mood) {
  static constexpr std::string_view kNames[] = {"Calm", "Angry", "Startled", "Unknown"};
  return kNames;
}

class MoodMachine final : public FSMStateMachine<Mood> {
 public:
  // Notes each call with its own number and the machine's `state_name`.
  class Noting final : public State {
   public:
    void Enter() override {
      State::Enter();
      Note("Enter");
      EXPECT_TRUE(StateMachine->IsCurrentState(static_cast<Mood>(StateID)));
      // The condition holds in Startled alone, which moves on to Angry from within its own Enter.
      IfChangeState(StateID == static_cast<int>(Mood::Startled), Mood::Angry);
    }
    void StateFixedUpdate() override { Note("Fixed"); }
    void StateUpdate() override { Note("Update"); }
    void StateLateUpdate() override { Note("Late"); }
    void Exit() override { Note("Exit"); }

   private:
    void Note(std::string_view call) {
      // The cast holds because Noting states are added to no machine but a MoodMachine.
      static_cast<MoodMachine*>(StateMachine)
          ->calls.push_back(host::Format("{} {} {}", call, StateID, StateMachine->state_name));
    }
  };

  std::vector<std::string> calls;

 private:
  void RegistrationState() override {
    for (const Mood mood : {Mood::Calm, Mood::Angry, Mood::Startled}) {
      AddState(mood, std::make_unique<Noting>());
    }
  }
};

namespace {

using testing::ElementsAre;

class StateMachine : public testing::Test {
 protected:
  // With frames of 0.02 seconds, one step is expected to bring exactly one fixed update.
  Session session{{}, {.frame_seconds = 0.02f}};
  MoodMachine& machine = host::CreateObject("Machine").Add<MoodMachine>();
};

TEST_F(StateMachine, ForwardsTheFrameToItsCurrentStateOnly) {
  session.Step();
  // Calm has the value 0, yet a machine that has not been given a state is not in it.
  EXPECT_FALSE(machine.IsCurrentState(Mood::Calm));
  machine.ChangeState(Mood::Angry);
  session.Step();
  EXPECT_THAT(machine.calls,
              ElementsAre("Enter 1 Angry", "Fixed 1 Angry", "Update 1 Angry", "Late 1 Angry"));
}

TEST_F(StateMachine, AChangeInsideEnterCompletesWithinIt) {
  machine.ChangeState(Mood::Calm);
  machine.ChangeState(Mood::Startled);
  // The name changes before the old state's Exit, hence "Exit 0 Startled". The inner change to
  // Angry has run its Exit and Enter by the time the outer call returns.
  EXPECT_THAT(machine.calls, ElementsAre("Enter 0 Calm", "Exit 0 Startled", "Enter 2 Startled",
                                         "Exit 2 Angry", "Enter 1 Angry"));
  EXPECT_TRUE(machine.IsCurrentState(Mood::Angry));
}

TEST_F(StateMachine, AChangeToTheCurrentStateKeepsItsClockRunning) {
  session.Wait(3);
  machine.ChangeState(Mood::Calm);
  session.Wait(1);
  machine.ChangeState(Mood::Calm);
  // Counted from the first change to Calm: a restart would give 0, and counting from the machine's
  // start 4.
  EXPECT_NEAR(machine.GetStateData<MoodMachine::Noting>(Mood::Calm)->StateDuration(), 1, 1e-4);
}

TEST_F(StateMachine, AMistakeWarnsAndChangesNothing) {
  struct Other : MoodMachine::State {};
  machine.ChangeState(Mood::Calm);

  // The state already registered stays, as the cast to Other below shows.
  machine.AddState(Mood::Calm, std::make_unique<Other>());
  machine.ChangeState(Mood::Unknown);
  EXPECT_FALSE(machine.IsCurrentState(Mood::Unknown));
  EXPECT_EQ(machine.GetStateData<Other>(Mood::Unknown), nullptr);
  // A state that is missing gives null with a warning, but one of another type throws and leaves
  // no warning.
  EXPECT_THROW(machine.GetStateData<Other>(Mood::Calm), std::bad_cast);

  EXPECT_THAT(session.TakeWarnings(),
              ElementsAre("状态 Calm 已存在", "状态 Unknown 不存在",
                          "状态类型 'Unknown' 不存在于 'MoodMachine' 状态机中。",
                          "状态类型 'Unknown' 不存在于状态机中。"));
  EXPECT_EQ(machine.state_name, "Calm");
  EXPECT_THAT(machine.calls, ElementsAre("Enter 0 Calm"));
}

}  // namespace
