/*
 * Drives a whole session with pointer events and checks which objects and widgets react. Events
 * sent to the engine wait until the session steps, so a test sends, steps and then takes from the
 * journal the lines that probes and buttons wrote. Stage supplies the camera, canvas and journal
 * wiring; hit areas live in the world and widgets on the canvas, and both compete for the same
 * pointer. Taking from the journal empties it, lines that do not match included, so later
 * expectations see only what is new.
 */
#include "host/pointer.h"

#include <gmock/gmock.h>

#include <chrono>

#include "host/camera.h"
#include "host/canvas.h"
#include "host/collider.h"
#include "host/controls.h"
#include "host/scene.h"
#include "host/scroll_list.h"
#include "probe.h"
#include "support/session.h"

namespace {

using namespace host;
using testing::ElementsAre;
using testing::IsEmpty;
using Kind = PointerEvent::Kind;

// The camera of Stage looks straight at the origin, so this point is both the world's origin and
// the centre of the canvas.
const Vec2 kMiddle = kScreen.centre();

// A camera that looks down at the origin from the side, and an empty canvas.
class Stage : public Session {
 public:
  explicit Stage(Journal& journal, Hand hand = {})
      : Session({}, {.hand = hand}), journal_(journal) {
    Object& camera = CreateObject("Camera");
    camera.local_position = {0, 10, -10};
    camera.local_euler.x = 45;
    camera.Add<Camera>(50.f);
    canvas.Add<Canvas>();
  }

  // The probe writes under the given name, so the journal shows lines such as "hero.PointerDown".
  BoxCollider& AddHitArea(const std::string& name, Vec3 position) {
    Object& object = CreateObject(name);
    object.local_position = position;
    object.Add<Probe>(journal_, name);
    return object.Add<BoxCollider>(Vec3(0), Vec3(0.5f));
  }

  template <class T>
  static T& AddWidget(Object& parent, const std::string& name, Vec2 size) {
    Object& widget = parent.AddChild(name);
    widget.size = size;
    return widget.Add<T>();
  }

  Button& AddButton(Object& parent, const std::string& name, Vec2 size = {100, 100}) {
    Button& button = AddWidget<Button>(parent, name, size);
    // The name is copied into the callback because the parameter is gone by the time of a click;
    // the journal is held by reference and has to outlive the stage.
    button.on_click.Add(button, [&journal = journal_, name] { journal.Note(name + ".Click"); });
    return button;
  }

  // A window of 200 × 200 in the middle of the screen, over five buttons "0" to "4" of 100 each.
  Object& AddList() {
    auto& list = AddWidget<ScrollList>(canvas, "List", {200, 200});
    Object& content = list.object().AddChild("Content");
    content.size = list.object().size;
    // Five rows of 100 in a window of 200 leave 300 to scroll, and cells 180 wide leave room at
    // the right edge for the bar.
    list.content = &content.Add<GridLayout>(1, Vec2(180, 100), Vec2(0));
    for (int row = 0; row < 5; ++row) AddButton(content, std::to_string(row), {180, 100});
    Step();
    return content;
  }

  // Made after the Session base and before the constructor's body, which adds the Canvas to it.
  Object& canvas = CreateObject("Canvas");

 private:
  Journal& journal_;
};

class Pointing : public testing::Test {
 protected:
  // Comes before the stage, whose objects keep a reference to it.
  Journal journal;
  Stage stage{journal};
};

TEST_F(Pointing, PicksTheNearestEnabledHitAreaAfreshUnderARestingPointer) {
  stage.AddHitArea("far", {3, 0, 2});
  // Stands on the line from the camera to "far", so both lie under the same point of the screen.
  BoxCollider& near = stage.AddHitArea("near", {3, 2, 0});
  stage.engine().Send({Kind::Move, Camera::Main().WorldToScreen({3, 0, 2})});
  stage.Step(2);
  EXPECT_THAT(journal.Take("Pointer"), ElementsAre("near.PointerEnter"));

  near.enabled = false;
  // No event is sent here: the pick is repeated on a step even if the pointer rests.
  stage.Step();
  EXPECT_THAT(journal.Take("Pointer"), ElementsAre("near.PointerExit", "far.PointerEnter"));

  // The target must turn to null once its object is gone, and not stay behind as a dangling
  // pointer.
  Destroy(*pointer::Target());
  stage.Step(2);
  EXPECT_EQ(pointer::Target(), nullptr);
}

TEST_F(Pointing, TheObjectThatTookThePressGetsTheRelease) {
  BoxCollider& hero = stage.AddHitArea("hero", {0, 0, 0});
  stage.AddHitArea("cell", {4, 0, 0});
  stage.Press(kMiddle);
  // From here on, enter and exit follow what lies under the pointer, while the release still
  // belongs to the hero.
  hero.enabled = false;
  stage.MoveTo(Camera::Main().WorldToScreen({4, 0, 0}));
  stage.Release();

  EXPECT_THAT(journal.Take("Pointer"),
              ElementsAre("hero.PointerEnter", "hero.PointerDown", "hero.PointerExit",
                          "cell.PointerEnter", "hero.PointerUp"));
}

TEST_F(Pointing, AFingersTapWithinOneFrameTakesAFrameEachToPressReleaseAndLeave) {
  stage.AddHitArea("cell", {0, 0, 0});
  // All three wait in the queue together. Handling them in one step would hide the press from code
  // that asks IsHeld() once a frame.
  for (const Kind kind : {Kind::Press, Kind::Release, Kind::Leave}) {
    stage.engine().Send({kind, kMiddle});
  }
  stage.Step();
  EXPECT_THAT(journal.Take("Pointer"), ElementsAre("cell.PointerEnter", "cell.PointerDown"));
  EXPECT_TRUE(pointer::IsHeld());
  stage.Step();
  EXPECT_THAT(journal.Take("Pointer"), ElementsAre("cell.PointerUp"));
  EXPECT_TRUE(pointer::WasReleased());
  stage.Step();
  EXPECT_THAT(journal.Take("Pointer"), ElementsAre("cell.PointerExit"));
  // The release is seen for one frame only.
  EXPECT_FALSE(pointer::WasReleased());
}

TEST_F(Pointing, OnlyAWidgetThatIsSeenAndTakesInputHidesTheWorld) {
  const Object* cell = &stage.AddHitArea("cell", {0, 0, 0}).object();
  Object& root = stage.canvas.AddChild("Root");
  root.size = kScreen.size();
  Canvas& sheet = root.Add<Canvas>();
  Object& panel = Stage::AddWidget<Surface>(root, "Panel", {100, 100}).object();
  // Off the middle by 20: inside the panel, which reaches 50 to each side, but outside it at a
  // scale of 0.25, where it reaches 12.5. The cell lies under the point either way.
  stage.engine().Send({Kind::Move, kMiddle + Vec2(20, 0)});
  // Steps first, since the target is picked anew in a step, and checks that IsOverUi() agrees with
  // it.
  const auto target = [&] {
    stage.Step();
    EXPECT_EQ(pointer::IsOverUi(), pointer::Target() == &panel);
    return pointer::Target();
  };

  EXPECT_EQ(target(), &panel);
  sheet.enabled = false;
  EXPECT_EQ(target(), cell);
  sheet.enabled = true;
  root.local_scale = Vec3(0.25f);
  EXPECT_EQ(target(), cell);
  root.local_scale = Vec3(1);
  panel.local_position.y = 500;
  EXPECT_EQ(target(), cell);
}

TEST_F(Pointing, APanelStaysHoveredWhileThePointerCrossesItsChildren) {
  Object& panel = Stage::AddWidget<Surface>(stage.canvas, "Panel", {400, 400}).object();
  panel.Add<Probe>(journal, "panel");
  stage.AddButton(panel, "button");
  stage.engine().Send({Kind::Move, kMiddle});
  stage.Step();
  // From the button, which reaches 50 from the middle, to bare panel, which reaches 200. Neither
  // place may cause an exit.
  stage.engine().Send({Kind::Move, kMiddle + Vec2(150, 0)});
  stage.Step();
  EXPECT_THAT(journal.Take("Pointer"), ElementsAre("panel.PointerEnter"));
}

TEST_F(Pointing, AClickGoesToTheFrontButtonAloneAndNeedsPressAndReleaseOnIt) {
  stage.AddButton(stage.canvas, "behind");
  stage.AddButton(stage.AddButton(stage.canvas, "outer", {300, 100}).object(), "inner");

  stage.Tap(kMiddle);
  // Outside the inner button, which reaches 50, and inside the outer one, which reaches 150.
  stage.Tap(kMiddle + Vec2(100, 0));
  EXPECT_THAT(journal.Take("Click"), ElementsAre("inner.Click", "outer.Click"));

  stage.Drag(kMiddle, {10, 10});
  stage.Drag({10, 10}, kMiddle);
  EXPECT_THAT(journal.Take("Click"), IsEmpty());
}

TEST_F(Pointing, ManyWidgetsGoneAtOnceLeaveTheRestAsTheyWereInATimeThatGrowsWithTheirNumber) {
  // As a long list of cards, left behind by the scene that follows. A search of all the widgets for
  // each one gone takes seconds.
  constexpr int kWidgets = 300'000;
  stage.AddButton(stage.canvas, "first");
  Object& crowd = stage.canvas.AddChild("Crowd");
  for (int i = 0; i < kWidgets; ++i) Stage::AddWidget<Surface>(crowd, "Widget", {10, 10});
  // The crowd lies between "first" and "last", so its removal has to keep the order of those
  // around it.
  stage.AddButton(stage.canvas, "last");

  const auto began = std::chrono::steady_clock::now();
  Destroy(crowd);
  stage.Step();
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(5));

  // "last" was added last and lies in front; "first" gets the tap only after it has gone.
  stage.Tap(kMiddle);
  EXPECT_THAT(journal.Take("Click"), ElementsAre("last.Click"));
  Destroy(*stage.canvas.Find("last"));
  stage.Step();
  stage.Tap(kMiddle);
  EXPECT_THAT(journal.Take("Click"), ElementsAre("first.Click"));
}

TEST_F(Pointing, NoTapOfABurstIsLost) {
  stage.AddButton(stage.canvas, "button");
  for (const Kind kind : {Kind::Press, Kind::Release, Kind::Press, Kind::Release}) {
    stage.engine().Send({kind, kMiddle});
  }
  // One event is handled in each frame, so four events take four steps.
  stage.Step(4);
  EXPECT_THAT(journal.Take("Click"), ElementsAre("button.Click", "button.Click"));
}

TEST_F(Pointing, ASliderFollowsADragBeyondItsEndsAndReportsOnlyChanges) {
  auto& slider = Stage::AddWidget<Slider>(stage.canvas, "Slider", {200, 20});
  slider.knob = &slider.object().AddChild("Knob");
  std::vector<float> values;
  slider.on_change.Add(stage, [&](float value) { values.push_back(value); });

  // A slider 200 wide has 0.5 at its middle, and 50 to the right adds 50 / 200, which gives 0.75.
  stage.Press(kMiddle + Vec2(50, 0));
  EXPECT_EQ(slider.knob->local_position.x, 50);
  // A step without movement must not report the value again.
  stage.Step();
  // Beyond the end and off the slider in height as well: the drag still holds and the value stops
  // at 1.
  stage.MoveTo(kMiddle + Vec2(600, 300));
  stage.Release();
  stage.MoveTo(kMiddle);
  EXPECT_THAT(values, ElementsAre(0.75f, 1));
}

TEST_F(Pointing, ASliderThatGoesAwayInMidDragComesBackUntouched) {
  auto& slider = Stage::AddWidget<Slider>(stage.canvas, "Slider", {200, 20});
  stage.Press(kMiddle);
  slider.object().SetActive(false);
  stage.Release();
  // Would pull the value away from 0.5 if the drag had lived through the time when the slider was
  // inactive.
  stage.MoveTo({0, 0});
  slider.object().SetActive(true);
  stage.Step();
  EXPECT_EQ(slider.value(), 0.5f);
}

TEST_F(Pointing, AListScrollsByWheelWithinItsRowsAndHidesTheRest) {
  const Object& content = stage.AddList();
  // Rows 0 and 1 fill the window at first, so row 2 is hidden and must not be clicked.
  stage.Click("2");
  stage.Click("1");
  EXPECT_THAT(journal.Take("Click"), ElementsAre("1.Click"));

  // Far more than the list can take, so it stops at 500 - 200 = 300, which shows rows 3 and 4.
  stage.engine().Send({Kind::Wheel, kMiddle, -100});
  stage.Step();
  EXPECT_EQ(content.local_position.y, 300);
  stage.Click("1");
  stage.Click("4");
  EXPECT_THAT(journal.Take("Click"), ElementsAre("4.Click"));

  // The pointer is outside the window, so the wheel does not reach the list.
  stage.engine().Send({Kind::Wheel, {10, 10}, 1});
  stage.Step();
  EXPECT_EQ(content.local_position.y, 300);
}

TEST(Hands, EveryOneScrollsAListWithoutClickingAndClicksDespiteAWobble) {
  for (const Hand hand : {Hand{}, Hand{true, false}, Hand{false, true}, Hand{true, true}}) {
    SCOPED_TRACE(Format("finger {}, quick {}", hand.finger, hand.quick));
    Journal journal;
    Stage stage(journal, hand);
    const Object& content = stage.AddList();

    // Starts on a button, and moving 40 has to turn the press into a scroll.
    stage.Drag(kMiddle + Vec2(0, 80), kMiddle + Vec2(0, 40));
    EXPECT_EQ(content.local_position.y, 40);
    EXPECT_THAT(journal.Take("Click"), IsEmpty());

    // Moves by 3, too little to scroll. With the content at 40, the middle of the window lies 140
    // down the list, in row 1.
    stage.Drag(kMiddle, kMiddle + Vec2(0, 3));
    EXPECT_THAT(journal.Take("Click"), ElementsAre("1.Click"));

    // The bar at the right edge takes the content the other way, and faster.
    stage.Drag(kMiddle + Vec2(97, -50), kMiddle + Vec2(97, -10));
    EXPECT_EQ(content.local_position.y, 140);
  }
}

}  // namespace
