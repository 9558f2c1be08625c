/*
 * Checks that a skeleton parsed from JSON plays its animations, fires their events, poses its
 * bones and wears its skins. One small figure serves all tests, with numbers chosen so that places
 * can be worked out by hand. A test starts an animation, lets Advance pass a chosen stretch of it
 * in a single frame, and then looks at the events collected or at the sprite drawn. Places are
 * measured from the centre of the screen, with y growing downwards.
 */
#include "host/skeleton.h"

#include <gmock/gmock.h>

#include "host/canvas.h"
#include "host/scene.h"
#include "support/session.h"

namespace {

using namespace host;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view kFigure = R"({
  "unit": 1,
  "bones": [{"name": "body"}, {"name": "arm", "parent": "body", "pivot": [10, 0]}],
  "slots": [{"name": "hand", "bone": "arm", "picture": "bare", "box": [30, 0, 2, 2]}],
  "skinFolder": "Skins", "skinBox": [30, 0, 2, 2],
  "skins": {"giant": {"scale": 2, "parts": ["hand"]},
            "tall": {"parts": ["hand"], "crown": -5, "tops": [["arm", 40, -5], ["body", 0, -2]]}},
  "animations": {
    "idle": {"duration": 1},
    "strike": {"duration": 0.5, "events": [[0, "begin"], [0.25, "hit"], [0.5, "end"]]},
    "wave": {"duration": 1,
             "bones": {"body": {"x": [[0, 0], [1, 200, "linear"]]},
                       "arm": {"rotate": [[0, 0], [0.5, 90]]}},
             "slots": {"hand": {"alpha": [[0, 1], [1, 0.5, "linear"]]}}}
  }
})";

class Skeletons : public testing::Test {
 protected:
  Skeletons() {
    skeleton.object().Add<Canvas>();
    skeleton.SetData(&data);
    skeleton.on_event.Add(session, [this](std::string_view name) { events.emplace_back(name); });
  }

  // One frame, in which so many seconds of the animation pass.
  void Advance(float seconds) {
    constexpr float kFrame = 0.0625f;
    // The frame length stays fixed and the time scale does the stretching, so even 5 seconds pass
    // in one frame without meeting the cap on long frames. A sixteenth of a second is exact in
    // binary and adds no rounding.
    skeleton.time_scale = seconds / kFrame;
    session.engine().Step(kFrame);
  }

  SpriteDraw Hand() { return std::get<SpriteDraw>(session.engine().Draw().at(0).shape); }
  void ExpectHandAt(Vec2 place) {
    // The third column of the transform is where the sprite's corner lands on the screen.
    const Vec2 drawn = Hand().transform[2] - kScreen.centre();
    EXPECT_LT(glm::distance(drawn, place), 1e-3) << drawn.x << ", " << drawn.y;
    // The hand's corner, where its bone's pose takes it.
    const Vec2 posed = skeleton.Posed(1, {30, 0});
    EXPECT_LT(glm::distance(posed, place), 1e-3) << posed.x << ", " << posed.y;
  }

  // The skeleton holds a pointer to the data, and its listener writes to the events, so both are
  // declared before the session and outlive it. The figure comes last because objects can only be
  // created while a session runs.
  const SkeletonData data = SkeletonData::Parse(kFigure);
  std::vector<std::string> events;
  Session session;
  Skeleton& skeleton = CreateObject("Figure").Add<Skeleton>();
};

TEST_F(Skeletons, AnEventFiresOnceEachTimeItIsPassedWhateverTheStep) {
  for (const int frames : {1, 3, 9, 18, 72}) {
    // Strike is still playing from the round before, and playing it again would not restart it.
    // Going through another animation does.
    skeleton.Play("idle", true);
    skeleton.Play("strike", true);
    // In 1.125 seconds the half-second loop passes 0, 0.25 and 0.5 twice and begins a third time,
    // which makes seven events. The step sizes are exact in binary, so some of them end right on
    // an event, where it could be fired twice or missed.
    for (int frame = 0; frame < frames; ++frame) Advance(1.125f / static_cast<float>(frames));
    EXPECT_THAT(std::exchange(events, {}),
                ElementsAre("begin", "hit", "end", "begin", "hit", "end", "begin"))
        << frames;
  }

  // The same name, but without the loop, does start over, as the new begin shows. The second long
  // step then adds nothing.
  skeleton.Play("strike", false);
  Advance(5);
  Advance(5);
  EXPECT_THAT(events, ElementsAre("begin", "hit", "end"));
}

TEST_F(Skeletons, AListenerThatStartsAfreshVoidsTheRestOfTheStep) {
  skeleton.on_event.Add(session, [this](std::string_view name) {
    if (name != "hit") return;
    skeleton.Play("idle", true);
    skeleton.Play("strike", true);
  });
  skeleton.Play("strike", true);
  // Two seconds hold four passes of strike. The restart at the first hit drops the rest of them,
  // and the new pass fires nothing within this step either.
  Advance(2);
  EXPECT_THAT(events, ElementsAre("begin", "hit"));
}

TEST_F(Skeletons, ALoopIsCompleteAfterOnePassAndOnlyANewNameStartsAfresh) {
  skeleton.Play("idle", true);
  Advance(0.75f);
  EXPECT_FALSE(skeleton.IsComplete());
  skeleton.Play("idle", true);
  skeleton.Play("unknown", true);
  Advance(0.5f);
  // 0.75 and 0.5 make 1.25, past the duration of 1. Had either call to Play begun anew, only 0.5
  // would have passed.
  EXPECT_TRUE(skeleton.IsComplete());
  skeleton.Play("wave", true);
  EXPECT_FALSE(skeleton.IsComplete());
}

TEST_F(Skeletons, ABoneTurnsAboutItsPivotAndIsCarriedByItsParent) {
  ExpectHandAt({30, 0});

  skeleton.Play("wave", true);
  Advance(1.5f);
  // The loop stands at 0.5: the body has moved by 100, and the arm has turned a quarter about (10,
  // 0), which takes (30, 0) to (10, 20). Together that is (110, 20).
  ExpectHandAt({110, 20});
  EXPECT_FLOAT_EQ(Hand().color.a, 0.75f);

  skeleton.Play("wave", false);
  Advance(1.5f);
  // Without the loop the time stops at 1, where the body has moved by the full 200.
  ExpectHandAt({210, 20});
}

TEST_F(Skeletons, ASkinBringsItsPicturesAndItsScale) {
  skeleton.SetSkin("giant");
  skeleton.SetSkin("nobody");
  EXPECT_THAT(session.TakeErrors(), ElementsAre(HasSubstr("nobody")));
  EXPECT_EQ(skeleton.skin(), "giant");
  EXPECT_EQ(Hand().sprite, "Skins/giant/hand");
  ExpectHandAt({60, 0});
}

// Badges stand over it, so it follows what is highest as the figure moves.
TEST_F(Skeletons, AFiguresTopIsTheHighestOfItsTopsInThePoseOfTheMoment) {
  skeleton.SetSkin("tall");
  // A y of -5 lies 5 above the origin, higher than the body's 2.
  EXPECT_FLOAT_EQ(skeleton.Top(), 5);

  // The arm turns down, and the body's top is then the highest.
  skeleton.Play("wave", true);
  Advance(1.5f);
  // The quarter turn takes the arm's point from (40, -5) to (15, 30), well below the origin.
  EXPECT_NEAR(skeleton.Top(), 2, 1e-3);
}

TEST_F(Skeletons, AnUnsoundFileIsRefusedAndAMissingOneReportedOnce) {
  // In turn: a bone that is its own parent, an animation without length, keys out of order, an
  // unknown curve, a top on an unknown bone, and a top that lacks a number.
  const std::pair<std::string_view, std::string_view> kDamage[] = {
      {R"("parent": "body")", R"("parent": "arm")"},  {R"("duration": 0.5)", R"("duration": 0)"},
      {"[[0, 0], [0.5, 90]]", "[[0.5, 90], [0, 0]]"}, {"linear", "wobbly"},
      {R"(["arm", 40, -5])", R"(["leg", 40, -5])"},   {R"(["body", 0, -2])", R"(["body", 0])"},
  };
  for (const auto& [sound, damaged] : kDamage) {
    std::string text(kFigure);
    // The sound text must occur in the figure word for word. If it does not, replace throws
    // outside the expectation and the test fails.
    text.replace(text.find(sound), sound.size(), damaged);
    EXPECT_THROW(SkeletonData::Parse(text), std::exception) << damaged;
  }

  SkeletonData::Load("Skeletons/none");
  skeleton.SetData(SkeletonData::Load("Skeletons/none"));
  EXPECT_THAT(session.TakeErrors(), ElementsAre(HasSubstr("Skeletons/none.json")));
  EXPECT_THAT(session.engine().Draw(), IsEmpty());
}

}  // namespace
