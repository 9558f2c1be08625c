// The heaviest fight read frame by frame, and its army prepared in the back rows, as a viewer
// would: every unit's bar and level badge lie across its own feet, about the middle of its figures,
// and show whole.
#include <gmock/gmock.h>

#include <algorithm>

#include "battle/rules.h"
#include "bench/heaviest_fight.h"
#include "content/battle/unit_looks.h"
#include "content/drawn.h"
#include "host/scene.h"

namespace {

using testing::IsEmpty;

// Long enough for every skill to fire several times.
constexpr int kFightFrames = 30 * 60;

// Those of the field whose badges show: all that live.
std::size_t LivingOnTheField() {
  return std::ranges::count_if(
      host::FindComponents<CharacterData>(),
      [](const CharacterData* unit) { return !unit->IsDie && !IsOnBench(unit->object()); });
}

class Crowd : public testing::TestWithParam<std::uint64_t> {};

// Where two would lie on each other, the one in front makes way a step lower, which is the only
// place but the feet that a badge may take.
TEST_P(Crowd, EveryUnitsBadgesLieAcrossItsOwnFeetAndShowWholeInEveryFrameOfTheHeaviestFight) {
  // Sunny, and a weather drawn over the whole field.
  for (const std::string_view weather : {bench::kWeathers[0], bench::kWeathers[2]}) {
    SCOPED_TRACE(weather);
    bench::HeaviestFight fight(GetParam());
    fight.Begin(weather);
    const drawn::OwnerOf owner_of = drawn::UnitsOf(fight.engine());
    int frames_uncounted = 0;
    int frames_partly_hidden = 0;
    int frames_on_badges = 0;
    std::vector<std::string> off_the_feet;
    std::vector<std::string> off_the_figure;
    for (int frame = 0; frame < kFightFrames; ++frame) {
      fight.Step();
      const host::DrawList& list = fight.engine().Draw();
      const std::vector<drawn::Standing> standings = drawn::StandingsOnTheField(list, owner_of);
      frames_uncounted += standings.size() != LivingOnTheField();
      frames_partly_hidden +=
          std::ranges::any_of(drawn::ShownBadges(list, owner_of),
                              [](const drawn::ShownBadge& badge) { return badge.shown < 1; });
      frames_on_badges += !drawn::FindCrowdFaults(list, owner_of).badges_on_badges.empty();
      drawn::RuleFaults faults = drawn::FindRuleFaults(standings, content::InTheCrowd::kMakeWay);
      if (off_the_feet.empty()) off_the_feet = std::move(faults.off_the_feet);
      if (off_the_figure.empty()) off_the_figure = std::move(faults.off_the_figure);
    }
    EXPECT_EQ(frames_uncounted, 0) << "frames in which a living unit's badges are not found";
    EXPECT_EQ(frames_partly_hidden, 0);
    EXPECT_THAT(off_the_feet, IsEmpty());
    EXPECT_THAT(off_the_figure, IsEmpty());
    EXPECT_EQ(frames_on_badges, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Crowd, testing::Range<std::uint64_t>(1, 6));

TEST(CrowdPrepared, EachBarLiesAcrossItsOwnFeetAndApartFromTheOthersInTheBackRows) {
  bench::HeaviestFight fight;
  fight.Prepare(
      bench::kWeathers[0], [] {}, bench::HeaviestFight::kTopRowsFirstRow);
  for (int settle = 0; settle < 60; ++settle) fight.Step();
  const host::DrawList& list = fight.engine().Draw();
  const drawn::OwnerOf owner_of = drawn::UnitsOf(fight.engine());
  const std::vector<drawn::Standing> standings = drawn::StandingsOnTheField(list, owner_of);
  EXPECT_EQ(standings.size(), LivingOnTheField());
  const drawn::RuleFaults rule = drawn::FindRuleFaults(standings, content::InTheCrowd::kMakeWay);
  EXPECT_THAT(rule.off_the_feet, IsEmpty());
  EXPECT_THAT(rule.off_the_figure, IsEmpty());
  EXPECT_THAT(drawn::FindCrowdFaults(list, owner_of).badges_on_badges, IsEmpty());
  for (const drawn::ShownBadge& badge : drawn::ShownBadges(list, owner_of)) {
    EXPECT_EQ(badge.shown, 1);
  }
}

}  // namespace
