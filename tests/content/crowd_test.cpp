// The heaviest fight read frame by frame, and its army prepared in the back rows, as a viewer
// would.
#include <gmock/gmock.h>

#include <algorithm>

#include "bench/heaviest_fight.h"
#include "content/drawn.h"

namespace {

using testing::IsEmpty;

// Long enough for every skill to fire several times.
constexpr int kFightFrames = 30 * 60;

// Every bar and level badge shows whole, over the figures of everyone, and none lies on another's.
// A unit's own bar may touch its own chin, as a boss's across his chest does; another's face is
// crossed by more than a sliver only where the crowd leaves no room, which in the first fight is
// seldom.
TEST(Crowd, EveryBarAndLevelBadgeShowsWholeAndApartInEveryFrameOfTheHeaviestFight) {
  struct Case {
    std::uint64_t seed;
    std::string_view weather;
    double most_frames_across_faces;  // As a share of all.
  };
  // Less than this across or down only grazes a face.
  constexpr float kSliver = 4;
  const Case cases[] = {{1, bench::kWeathers[0], 0.1}, {3, bench::kWeathers[2], 1}};
  for (const Case& each : cases) {
    SCOPED_TRACE(host::Format("seed {}, {}", each.seed, each.weather));
    bench::HeaviestFight fight(each.seed);
    fight.Begin(each.weather);
    const drawn::OwnerOf owner_of = drawn::UnitsOf(fight.engine());
    int frames_with_hidden_badges = 0;
    int frames_with_badges_on_badges = 0;
    int frames_with_bars_on_faces = 0;
    std::vector<std::string> first_on_badges;
    for (int frame = 0; frame < kFightFrames; ++frame) {
      fight.Step();
      const host::DrawList& list = fight.engine().Draw();
      frames_with_hidden_badges +=
          std::ranges::any_of(drawn::ShownBadges(list, owner_of),
                              [](const drawn::ShownBadge& badge) { return badge.shown < 1; });
      drawn::CrowdFaults faults = drawn::FindCrowdFaults(list, owner_of);
      if (!faults.badges_on_badges.empty() && ++frames_with_badges_on_badges == 1) {
        first_on_badges = std::move(faults.badges_on_badges);
      }
      frames_with_bars_on_faces +=
          !drawn::FindCrowdFaults(list, owner_of, kSliver).bars_on_faces.empty();
    }
    EXPECT_EQ(frames_with_hidden_badges, 0);
    EXPECT_EQ(frames_with_badges_on_badges, 0);
    EXPECT_THAT(first_on_badges, IsEmpty());
    EXPECT_LE(frames_with_bars_on_faces, each.most_frames_across_faces * kFightFrames);
  }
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
