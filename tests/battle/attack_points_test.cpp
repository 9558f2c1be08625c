/*
 * Tests how attack points are registered and how units move towards them. The fixture builds bare
 * units with colliders, two points and a mover, and steps a session by hand, so positions can be
 * worked out in advance. The last test uses the whole game instead, because waking a mover depends
 * on a running fight.
 */
#include <gmock/gmock.h>

#include "battle/movement/attack_point_controller.h"
#include "battle/movement/attack_point_unified_manager.h"
#include "battle/movement/character_movement.h"
#include "battle/rules.h"
#include "host/collider.h"
#include "support/game.h"

namespace {

using host::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The registry is the oldest object, so it is the first to go when each test's scene unloads.
class AttackPoints : public testing::Test {
 protected:
  // Of the four points it has the front and the back one, each a cell away.
  static host::Object& AddUnit(Vec3 position, bool enemy) {
    host::Object& unit = host::CreateObject("Unit");
    unit.local_position = position;
    unit.SetTag(enemy ? kEnemyTag : kHeroTag);
    unit.Add<host::BoxCollider>(Vec3(0), Vec3(0.4f));
    // The points are added before the controller, so they are there whenever it looks for them.
    host::Object& points = unit.AddChild("AttackPoint");
    // These offsets are relative to the unit: one at x = 2 has its back point at 1 and its front
    // point at 3.
    points.AddChild("Back_4").local_position.x = -1;
    points.AddChild("Front_1").local_position.x = 1;
    unit.Add<AttackPointController>().isEnemy = enemy;
    unit.Add<CharacterMovement>().isEnemy = enemy;
    return unit;
  }

  // Gives the world x of each point in list order, so a test checks the order as well as the
  // contents.
  static std::vector<float> Columns(const AttackPointUnifiedManager::Points& points) {
    std::vector<float> columns;
    for (const auto& each : points) columns.push_back(each->point->position().x);
    return columns;
  }

  // Declared before the registry, so the session is constructed first and destroyed last.
  Session session;
  AttackPointUnifiedManager& registry =
      host::CreateObject("Registry").Add<AttackPointUnifiedManager>();
};

TEST_F(AttackPoints, FreeOnesAreListedForTheAttackingSideUntilTheirOwnerGoes) {
  // The hero at 2 has points at 1 and 3, the enemy at 3 has points at 2 and 4. Each stands on one
  // point of the other, which leaves 1 and 4 free.
  host::Object& hero = AddUnit({2, 0, 0}, false);
  AddUnit({3, 0, 0}, true);
  // Its points are at 5 and 7. Although it is an enemy unit, this flag puts them in the enemy's
  // list.
  AddUnit({6, 0, 0}, true).Get<AttackPointController>().isRandomResources = true;
  // Lies on the point at 7 but carries no unit tag, and that point is still expected to be free.
  host::CreateObject("No unit").Add<host::BoxCollider>(Vec3(7, 0, 0), Vec3(0.4f));
  session.Step();
  // Each list is named for the side that attacks: the hero's holds the enemy's point at 4, the
  // enemy's holds the hero's at 1.
  EXPECT_THAT(Columns(registry.attackPoints_Hero), ElementsAre(4));
  EXPECT_THAT(Columns(registry.attackPoints_Enemy), ElementsAre(1, 7, 5));

  host::Destroy(hero);
  session.Step();
  // The hero's point at 1 goes with its owner. The enemy's point at 2 stays unlisted, although the
  // hero no longer stands there.
  EXPECT_THAT(Columns(registry.attackPoints), ElementsAre(4, 7, 5));
  EXPECT_THAT(registry.characterMovements, SizeIs(2));
  // Empty although two enemy units remain, so this list does not hold the enemy's own movers.
  EXPECT_THAT(registry.characterMovements_Enemy, IsEmpty());
}

TEST_F(AttackPoints, AUnitWithoutThemSaysSo) {
  host::CreateObject("Unit").Add<AttackPointController>();
  session.Step();
  EXPECT_THAT(session.TakeErrors(), ElementsAre("未找到 AttackPoint 子物体，请检查父物体命名！"));
}

TEST_F(AttackPoints, AnAxisMoverClosesXBeforeZAndArrivesAtAnyFrameRate) {
  host::Object& point = host::CreateObject("Point");
  point.local_position = {2.24f, 0, -1.24f};
  const auto target = std::make_shared<AttackPointData>(AttackPointData{&point});

  // From 10 to 240 frames a second, so that neither long nor very short steps may miss the point.
  for (const float seconds : {0.1f, 1.f / 60, 1.f / 240}) {
    host::Object& unit = AddUnit(Vec3(0), false);
    auto& mover = unit.Get<CharacterMovement>();
    mover.SetTargetAttackPoint(target);
    // A target given before activation is ignored, which is why it is set again below.
    EXPECT_EQ(mover.targetPointData, nullptr) << "before it is activated";

    mover.ActivateMovement();
    mover.SetTargetAttackPoint(target);
    session.engine().Step(seconds);
    EXPECT_EQ(unit.position(), Vec3(0)) << "outside a fight";

    // Movement is driven by hand, as no fight is running. The cap ends the loop for a mover that
    // does not arrive, and the check of MovementCompleted then fails.
    for (int step = 0; step < 1000 && mover.isMoving; ++step) {
      mover.MoveTowardsTarget();
      // z may leave 0 only when x has passed 2.1, which is within 0.14 of the target's 2.24.
      ASSERT_TRUE(unit.position().z == 0 || unit.position().x > 2.1f);
    }
    EXPECT_TRUE(mover.MovementCompleted) << seconds;
    EXPECT_LT(host::Distance(unit.position(), point.position()), 0.1f);
  }
}

TEST_F(AttackPoints, AnAxisMoverTouchesOtherUnitsButNotItself) {
  const auto& mover = AddUnit(Vec3(0), false).Get<CharacterMovement>();
  host::Object& other = AddUnit({1, 0, 0}, true);
  // The mover's own collider lies at its position, so this would fail if it counted itself.
  EXPECT_FALSE(mover.CheckForCollision());
  // Moving from 1 to 0.8 is enough to turn neighbours into a collision.
  other.local_position.x = 0.8f;
  EXPECT_TRUE(mover.CheckForCollision());
}

TEST(AxisMover, IsWokenInAFightByAnothersEndAndHoldsItsPointForAWhile) {
  Game game = Game::InPreparation();
  auto& mover = game.Place("关羽", {0, 0}).object().Get<CharacterMovement>();
  host::Object& other = game.Place("张飞", {0, 7}).object();
  game.StartFight();
  game.Step();
  // Starting the fight is not enough to activate the mover; the loss of the other unit below does
  // it.
  EXPECT_FALSE(mover.isActivateMovement);

  host::Destroy(other);
  game.Step();
  host::Object& point = host::CreateObject("Point");
  // Too far away to be reached during the waits, so arrival cannot be what releases the lock.
  point.local_position = {0, 0, 100};
  // The checks fall on either side of this time: at about 0.2 seconds the target is still locked,
  // at about 0.4 it is released.
  mover.targetLockDuration = 0.3f;
  mover.SetTargetAttackPoint(std::make_shared<AttackPointData>(AttackPointData{&point}));
  game.Wait(0.2f);
  EXPECT_TRUE(mover.targetLocked);
  game.Wait(0.2f);
  EXPECT_FALSE(mover.targetLocked);
}

}  // namespace
