// The heaviest fight read frame by frame, and its army prepared in the back rows, as a viewer
// would.
#include <gmock/gmock.h>

#include "bench/heaviest_fight.h"
#include "content/drawn.h"

namespace {

using testing::IsEmpty;

// Long enough for every skill to fire several times.
constexpr int kFightFrames = 30 * 60;

TEST(Crowd, NoBarOrLevelBadgeLiesOnAnotherInAnyFrameOfTheHeaviestFight) {
  bench::HeaviestFight fight;
  fight.Begin(bench::kWeathers[0]);
  int frames_with_faults = 0;
  std::vector<std::string> first_faults;
  for (int frame = 0; frame < kFightFrames; ++frame) {
    fight.Step();
    drawn::CrowdFaults faults = drawn::FindCrowdFaults(fight.engine().Draw());
    if (faults.badges_on_badges.empty()) continue;
    if (++frames_with_faults == 1) first_faults = std::move(faults.badges_on_badges);
  }
  EXPECT_EQ(frames_with_faults, 0);
  EXPECT_THAT(first_faults, IsEmpty());
}

TEST(Crowd, NoBarOrLevelBadgeLiesOnAnotherOrAcrossAFaceInTheBackRowsBeforeTheFight) {
  bench::HeaviestFight fight;
  fight.Prepare(
      bench::kWeathers[0], [] {}, bench::HeaviestFight::kTopRowsFirstRow);
  for (int settle = 0; settle < 60; ++settle) fight.Step();
  const drawn::CrowdFaults faults = drawn::FindCrowdFaults(fight.engine().Draw());
  EXPECT_THAT(faults.badges_on_badges, IsEmpty());
  EXPECT_THAT(faults.bars_on_faces, IsEmpty());
}

}  // namespace
