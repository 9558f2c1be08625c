/*
 * Checks when routines and tweens act, by noting frame numbers or positions while a session steps
 * through game time. The helper coroutines push the current frame into a list that the test owns
 * and compares afterwards. At normal speed a second is 60 frames here, so a wait can be checked to
 * the exact frame.
 */
#include "host/routine.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "host/scene.h"
#include "host/time.h"
#include "host/tween.h"
#include "support/session.h"

namespace {

using namespace host;
using testing::ElementsAre;
using Frames = std::vector<std::int64_t>;

Routine NoteAfter(float seconds, Frames* frames) {
  co_await Seconds(seconds);
  frames->push_back(time::Frame());
}

Routine Sequence(Frames* frames) {
  frames->push_back(time::Frame());
  co_await NoteAfter(1, frames);
  co_await NextFrame();
  co_await NoteAfter(0.5f, frames);
  frames->push_back(time::Frame());
}

Routine Fail() {
  co_await NextFrame();
  throw std::runtime_error("failed");
}

Routine NoteAfterFailing(Frames* frames) {
  // The error comes out of this co_await, so the note below is not reached.
  co_await Fail();
  frames->push_back(time::Frame());
}

TEST(Routines, BeginAtOnceAndWakeOnTheVeryFrameThroughNesting) {
  Session session;
  Frames frames;
  StartRoutine(session, Sequence(&frames));
  session.Wait(3);
  // Frame 0 is noted before any step. One second wakes at 60, the next frame is 61, and half a
  // second more gives 91, where the outer routine goes on in the same frame.
  EXPECT_THAT(frames, ElementsAre(0, 60, 91, 91));
}

TEST(Routines, EndWithTheirOwnerOrWithAnErrorAndLeaveTheOthersRunning) {
  Session session;
  Frames ended;
  Frames other;
  Object& owner = CreateObject("Owner");
  StartRoutine(owner, NoteAfter(1, &ended));
  StartRoutine(session, NoteAfterFailing(&ended));
  StartRoutine(session, NoteAfter(1, &other));
  // Half a second is too soon for the owner's one-second wait to end.
  Destroy(owner, 0.5f);
  session.Wait(2);

  EXPECT_THAT(ended, ElementsAre());
  EXPECT_THAT(other, ElementsAre(60));
  EXPECT_THAT(session.TakeErrors(), ElementsAre("failed"));
}

TEST(Routines, WaitInGameTimeAndOneStartedByAnotherWaitsAFrame) {
  Session session;
  Frames frames;
  time::SetScale(2);
  CallAfter(session, 1, [&] { StartRoutine(session, NoteAfter(0, &frames)); });
  session.Wait(1);
  // At double speed a game second takes 30 frames, and even a wait of 0 seconds begun there ends
  // one frame later.
  EXPECT_THAT(frames, ElementsAre(31));
}

TEST(Tweens, FollowTheirCurveAndTheLaterOneWins) {
  Session session;
  Object& panel = CreateObject("Panel");
  TweenLocalPosition(panel, {100, 0, 0}, 1);
  session.Wait(0.5f);
  EXPECT_NEAR(panel.local_position.x, 75, 0.01);

  // The first tween still has half its time to go. This one starts from 75, so a quarter of the
  // way to -25 is 50.
  TweenLocalPosition(panel, {-25, 0, 0}, 1, Ease::Linear);
  session.Wait(0.25f);
  EXPECT_NEAR(panel.local_position.x, 50, 0.01);
  session.Wait(1);
  EXPECT_EQ(panel.local_position.x, -25);

  TweenLocalPosition(panel, {3, 0, 0}, 0);
  EXPECT_EQ(panel.local_position.x, 3);
}

}  // namespace
