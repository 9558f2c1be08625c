// The heaviest fight read frame by frame, and its army prepared in the back rows, as a viewer
// would.
#include <gmock/gmock.h>

#include "battle/units/character_data.h"
#include "bench/heaviest_fight.h"
#include "content/drawn.h"

namespace {

using testing::IsEmpty;

// Long enough for every skill to fire several times.
constexpr int kFightFrames = 30 * 60;

// The unit whose figures or badges an object draws.
const host::Object* UnitOf(const host::Object& object) {
  for (const host::Object* each = &object; each; each = each->parent()) {
    if (each->TryGet<CharacterData>()) return each;
  }
  return nullptr;
}

// A unit's own bar may touch its own chin, as a boss's across his chest does; another's may not.
TEST(Crowd, NoBarOrLevelBadgeLiesOnAnotherOrAcrossAnothersFaceInAnyFrameOfTheHeaviestFight) {
  bench::HeaviestFight fight;
  fight.Begin(bench::kWeathers[0]);
  const drawn::OwnerOf owner_of = [&](std::size_t item) {
    return UnitOf(fight.engine().DrawerOf(item).object());
  };
  int frames_with_badges_on_badges = 0;
  int frames_with_bars_on_faces = 0;
  drawn::CrowdFaults first;
  for (int frame = 0; frame < kFightFrames; ++frame) {
    fight.Step();
    drawn::CrowdFaults faults = drawn::FindCrowdFaults(fight.engine().Draw(), owner_of);
    if (!faults.badges_on_badges.empty() && ++frames_with_badges_on_badges == 1) {
      first.badges_on_badges = std::move(faults.badges_on_badges);
    }
    if (!faults.bars_on_faces.empty() && ++frames_with_bars_on_faces == 1) {
      first.bars_on_faces = std::move(faults.bars_on_faces);
    }
  }
  EXPECT_EQ(frames_with_badges_on_badges, 0);
  EXPECT_THAT(first.badges_on_badges, IsEmpty());
  EXPECT_EQ(frames_with_bars_on_faces, 0);
  EXPECT_THAT(first.bars_on_faces, IsEmpty());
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
