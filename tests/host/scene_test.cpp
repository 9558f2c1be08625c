/*
 * Checks the life of objects and their components: the order of hooks within a frame, creation,
 * destruction, scene loads, and what one run may leave to the next. Probes write their name and
 * the hook that ran into a shared journal, and a test steps the session and compares what the
 * journal then holds. Creation already writes Awake and Enable, so tests either empty the journal
 * first or ask for one hook or name only. The last tests need no journal and start their own
 * session or engine.
 */
#include "host/scene.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "host/canvas.h"
#include "host/controls.h"
#include "host/random.h"
#include "host/routine.h"
#include "host/time.h"
#include "probe.h"
#include "support/session.h"

namespace {

using namespace host;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class Scene : public testing::Test {
 protected:
  Probe& Spawn(const std::string& name, int order = 0) {
    return CreateObject(name).Add<Probe>(journal, name, order);
  }

  Library Scenes() {
    Library library;
    for (const std::string name : {"First", "Second"}) {
      // The builder runs when the scene is loaded, long after this loop, so it holds its own copy
      // of the name. Through this it reaches the journal.
      library.AddScene(
          name, [this, name](Object& scene) { scene.AddChild(name).Add<Probe>(journal, name); });
    }
    return library;
  }

  // Declared before the session and so destroyed after it: hooks that run while the session is
  // torn down still have a journal to write to.
  Journal journal;
  Session session{Scenes(), {.frame_seconds = 0.02f}};
};

TEST_F(Scene, AFrameRunsItsStepsInOrder) {
  Object& widget = CreateObject("Widget");
  widget.size = kScreen.size();
  widget.Add<Canvas>();
  widget.Add<Button>().on_click.Add(widget, [&] {
    journal.Note("click");
    Destroy(widget);
  });
  widget.Add<Probe>(journal, "p");
  // The press must come before the journal is emptied, so that only the frame of the release is
  // compared. The probe's Start is over by then and is missing from the list below.
  session.Press(kScreen.centre());
  CallAfter(widget, 0, [&] { journal.Note("routine"); });
  journal.Take();

  session.Release();

  // The click destroys the widget, yet its Late hook still runs, since Disable and Destroy wait
  // for the end of the frame.
  EXPECT_THAT(journal.Take(), ElementsAre("p.Fixed", "p.PointerUp", "p.Update", "p.Animate",
                                          "routine", "click", "p.Late", "p.Disable", "p.Destroy"));
}

TEST_F(Scene, HooksRunByDeclaredOrderThenByCreation) {
  Spawn("last", 10);
  Spawn("older");
  Spawn("first", -10);
  session.Step();
  EXPECT_THAT(journal.Take("Start"), ElementsAre("first.Start", "older.Start", "last.Start"));

  Spawn("newer");
  session.Step();
  // The newer probe shares order 0 with the older one and so comes after it, but still before the
  // one with order 10.
  EXPECT_THAT(journal.Take("Update"),
              ElementsAre("first.Update", "older.Update", "newer.Update", "last.Update"));
}

TEST_F(Scene, WhatAHookCreatesGetsNoPerFrameHookBeforeItsStart) {
  Probe& maker = Spawn("maker");
  maker.on["Update"] = [&] {
    if (time::Frame() == 1) Spawn("late");
  };
  session.Step();
  // Awake and Enable run within the creating call itself; Start waits for the next frame and comes
  // ahead of the other hooks there.
  EXPECT_THAT(journal.Take("late"), ElementsAre("late.Awake", "late.Enable"));
  session.Step();
  EXPECT_THAT(journal.Take("late"),
              ElementsAre("late.Start", "late.Fixed", "late.Update", "late.Animate", "late.Late"));
}

TEST_F(Scene, AnObjectUnderAnInactiveParentStartsOnceWhenItIsShown) {
  Object& parent = CreateObject("Parent");
  parent.SetActive(false);
  parent.AddChild("Child").Add<Probe>(journal, "c");
  session.Step();
  EXPECT_THAT(journal.Take(), ElementsAre("c.Awake"));
  EXPECT_EQ(FindObject("Child"), nullptr);

  // Shown, hidden and shown again before any frame passes. Start is due only when a frame runs, so
  // the two frames below hold one Start.
  for (const bool active : {true, false, true}) parent.SetActive(active);
  session.Step(2);
  // Taking one hook's entries empties the whole journal, the Updates included. The last check of
  // this test relies on that when it expects nothing but Disable.
  EXPECT_THAT(journal.Take("Start"), SizeIs(1));
  EXPECT_EQ(FindObject("Parent/Child"), &parent.At("Child"));

  parent.SetActive(false);
  session.Step();
  EXPECT_THAT(journal.Take(), ElementsAre("c.Disable"));
}

TEST_F(Scene, ATemplateStandsWholeAndInPlaceBeforeAnyCreationHook) {
  const Template part("Part", [&](Object& root) { root.Add<Probe>(journal, "part"); });
  Vec3 seen(0);
  const Template whole("Whole", [&](Object& root) {
    // Set only after the probe was added, and still in time: inside a template Awake is held back
    // until the whole tree is built and placed. The child then stands at (5, 0, 0) plus its own y
    // of 1, which is (5, 1, 0).
    root.Add<Probe>(journal, "root").on["Awake"] = [&] {
      seen = root.At("Part(Clone)").position();
    };
    Instantiate(part, &root).local_position.y = 1;
  });

  const Object& copy = Instantiate(whole, {5, 0, 0}, kNoRotation);

  EXPECT_EQ(copy.name, "Whole(Clone)");
  EXPECT_EQ(seen, Vec3(5, 1, 0));
  EXPECT_THAT(journal.Take("Awake"), ElementsAre("root.Awake", "part.Awake"));
}

TEST_F(Scene, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandlesForGood) {
  Object& parent = CreateObject("Parent");
  const Handle<Probe> probe = &parent.AddChild("Child").Add<Probe>(journal, "c");
  Destroy(parent);
  Destroy(parent);
  // Reached through the handle, which stays filled until the frame ends. The three requests for
  // the parent and its child must still give one Destroy hook.
  Destroy(probe->object());
  EXPECT_TRUE(probe);

  session.Step();
  EXPECT_THAT(journal.Take("Destroy"), SizeIs(1));
  // New objects may be given the storage of the dead ones. The old handle must stay empty all the
  // same and not lead to a newcomer.
  for (int each = 0; each < 10; ++each) Spawn("takes over the freed slots");
  EXPECT_FALSE(probe);
  EXPECT_THROW(probe->object(), std::logic_error);
}

TEST_F(Scene, OfTwoThatDieTogetherExactlyOneSeesAnEmptyField) {
  std::vector<bool> saw_another;
  for (int each = 0; each < 2; ++each) {
    Probe& enemy = Spawn("enemy");
    enemy.object().SetTag("Enemy");
    enemy.on["Destroy"] = [&] { saw_another.push_back(AnyWithTag("Enemy")); };
    Destroy(enemy.object());
  }
  session.Step();
  // The first to die still finds the second. The second finds neither the first nor itself, so
  // exactly one hook can act as the last enemy's.
  EXPECT_THAT(saw_another, ElementsAre(true, false));
}

TEST_F(Scene, ADestructionHookMayCreateAndDestroy) {
  Probe& dying = Spawn("dying");
  Object& other = Spawn("other").object();
  dying.on["Destroy"] = [&] {
    // Attached to an object that is already dying, the child dies with it, while the heir at the
    // top level lives on. The second request to destroy the dying object adds no second Destroy.
    dying.object().AddChild("Child").Add<Probe>(journal, "attached");
    Spawn("heir");
    Destroy(other);
    Destroy(dying.object());
  };
  Destroy(dying.object());
  session.Step(2);

  EXPECT_THAT(journal.Take("Destroy"),
              ElementsAre("dying.Destroy", "attached.Destroy", "other.Destroy"));
  EXPECT_THAT(TopLevelObjects(), ElementsAre(FindObject("heir")));
}

TEST_F(Scene, AnErrorInAHookIsLoggedAndTheFrameGoesOn) {
  std::vector<std::string> traces;
  log::Subscribe(session, LogType::Exception,
                 [&](const LogLine& line) { traces.emplace_back(line.trace); });
  // An empty handle throws when it is used. The probe notes its hook before it calls this
  // function, so broken.Update is in the journal despite the error.
  Spawn("broken").on["Update"] = [] { Handle<Object>()->SetActive(true); };
  Spawn("sound");
  session.Step();

  EXPECT_THAT(session.TakeErrors(), ElementsAre(HasSubstr("empty")));
  EXPECT_THAT(traces, ElementsAre("Probe"));
  EXPECT_THAT(journal.Take("Update"), ElementsAre("broken.Update", "sound.Update"));
}

TEST_F(Scene, ALoadReplacesAllButKeptObjectsAtTheStartOfTheNextFrame) {
  scenes::Load("First");
  session.Step();
  Object& kept = CreateObject("Kept");
  KeepAcrossScenes(kept);
  FindObject("First")->Get<Probe>().on["Destroy"] = [&] {
    EXPECT_TRUE(scenes::IsUnloading());
    // Made while the old scene is being taken down, this object goes with it and is missing from
    // the top level afterwards.
    CreateObject("Left behind");
  };
  scenes::OnLoaded().Add(kept, [&](const std::string& name) { journal.Note("loaded " + name); });
  journal.Take();

  scenes::Load("Second");
  // An unknown name is reported at once and does not displace the load of Second that is already
  // waiting.
  scenes::Load("Nowhere");
  EXPECT_THAT(session.TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
  EXPECT_THAT(journal.Take(), IsEmpty());
  session.Step();

  // Listeners hear of the load after the new scene's Awake and Enable and before its first Start.
  EXPECT_THAT(journal.Take(),
              ElementsAre("First.Disable", "First.Destroy", "Second.Awake", "Second.Enable",
                          "loaded Second", "Second.Start", "Second.Fixed", "Second.Update",
                          "Second.Animate", "Second.Late"));
  EXPECT_THAT(TopLevelObjects(), ElementsAre(&kept, FindObject("Second")));
  EXPECT_FALSE(scenes::IsUnloading());
}

TEST_F(Scene, ALongFrameIsCappedAndThenScaled) {
  Spawn("p");
  time::SetScale(0.5f);
  session.engine().Step(30);
  // The 30 seconds are cut to 0.1 before the scale of 0.5 makes them 0.05, in which two fixed
  // steps fit.
  EXPECT_FLOAT_EQ(time::Delta(), 0.05f);
  EXPECT_THAT(journal.Take("Fixed"), SizeIs(2));
}

TEST_F(Scene, ANewParentKeepsThePlaceInTheWorld) {
  Object& parent = CreateObject("Parent");
  parent.local_position = {1, 2, 3};
  parent.local_euler = {30, 90, 0};
  // A mirrored, turned and scaled parent is the hard case: the child's local values must all
  // change for its place in the world to stay.
  parent.local_scale = {-2, 2, 2};
  Object& child = CreateObject("Child");
  child.local_position = {4, 5, 6};

  child.SetParent(&parent);
  EXPECT_LT(Distance(child.position(), {4, 5, 6}), 1e-4);
  // The parent would become its own ancestor.
  EXPECT_THROW(parent.SetParent(&child), std::logic_error);

  child.SetRotation(RotationFromEuler({10, 20, 30}));
  EXPECT_LT(Distance(EulerFromRotation(child.rotation()), {10, 20, 30}), 1e-3);
}

TEST(Runs, ShareNothingAndOneSeedRollsAlikeWhateverIsDrawn) {
  struct Counter {
    int value = 0;
  };
  const auto run = [](std::uint64_t seed, int cosmetic_rolls) {
    Session session({}, {.settings = {.seed = seed}});
    EXPECT_EQ(PerRun<Counter>().value++, 0);
    EXPECT_EQ(time::Frame(), 0);
    EXPECT_THAT(TopLevelObjects(), IsEmpty());
    KeepAcrossScenes(CreateObject("Kept"));
    session.Step();
    // Cosmetic rolls draw from a stream of their own. Five of them must not move the rule roll
    // below, or runs with the same seed would part.
    for (int each = 0; each < cosmetic_rolls; ++each) random::Cosmetic().Int(0, 9);
    return random::Rules().Int(0, 1'000'000);
  };
  EXPECT_EQ(run(7, 0), run(7, 5));
  EXPECT_NE(run(7, 0), run(8, 0));
}

TEST(Log, IsHeardOnlyWhileSomeoneListensForThatType) {
  const Engine engine({}, {});
  {
    const Referent listener;
    int heard = 0;
    log::Subscribe(listener, LogType::Warning, [&](const LogLine&) {
      // Logging from within a listener must not call it again, so the count stays at 1.
      ++heard;
      log::Error("an echo must not come back");
    });
    EXPECT_FALSE(log::IsHeard(LogType::Log));
    log::Info("too mild");
    log::Warning("grave enough");
    EXPECT_EQ(heard, 1);
  }
  EXPECT_FALSE(log::IsHeard(LogType::Error));
}

}  // namespace
