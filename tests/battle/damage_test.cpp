/*
 * Measures the damage units take: from melee hits, catapults, barricades, burns, arrows and
 * stones, and how fog, forest, chill, stun and charm change it. Most tests place a passive target
 * opposite an attacker, run the fight for a known time and compare the health lost with hits of
 * 10. Projectile tests launch arrows and stones directly, without a fight, so that distance,
 * movement and the removal of a shooter or target can be controlled.
 */
#include "battle/arena.h"
#include "battle/projectiles/bullet_arrow1.h"
#include "battle/projectiles/bullet_stone.h"
#include "battle/projectiles/launch.h"
#include "battle/projectiles/weapon_aaa.h"
#include "battle/template_paths.h"

namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::StartsWith;

using Hits = Arena;

TEST_F(Hits, AllLandOnPlainGroundAndFewerInAForestOrInFog) {
  struct Case {
    Tile_Type ground;
    bool fog;
    double percent, slack;
  };
  CharacterData& unit = Dummy({5, 5});
  // The losses of forest and fog nearly add up: 31 and 16 points alone, 46 together. Multiplying
  // the two chances would leave about 58 percent, not 54.
  for (const Case& each : {Case{Tile_Type::Null, false, 100, 0},
                           {Tile_Type::Stream, false, 100, 0},
                           {Tile_Type::Forest, false, 69, 0.5},
                           {Tile_Type::Null, true, 84, 0.5},
                           {Tile_Type::Forest, true, 54, 0.5}}) {
    unit.Cur_On_Tile = each.ground;
    battle.IsWeather_大雾 = each.fog;
    // With this many rolls the standard deviation is at most 0.16 points, so a slack of 0.5 is
    // about three of them. Plain ground and stream get no slack, because there every hit must
    // land.
    constexpr int kRolls = 100'000;
    int landed = 0;
    for (int roll = 0; roll < kRolls; ++roll) landed += unit.Attack_Check();
    EXPECT_NEAR(100.0 * landed / kRolls, each.percent, each.slack);
  }
}

TEST_F(Hits, SomeMissAUnitThatFightsFromAForest) {
  Hero("长枪兵", {3, 3}, {.speed = 2});
  CharacterData& target = Dummy({4, 3});
  board.UpdateRandomResources();
  host::FindWithTag(kForestTile.tag).at(0)->SetPosition(target.position());
  game.StartFight();
  game.Wait(15);

  // Two hits a second for 15 seconds could take 300. At 69 percent about 207 is likely, so the
  // bounds rule out both no misses and hardly any hits.
  EXPECT_THAT(Lost(target), testing::AllOf(testing::Gt(100), testing::Lt(280)));
}

TEST_F(Hits, FollowTheAttackSpeedUpToTwoASecond) {
  CharacterData& hero = Hero("长枪兵", {3, 3}, {.speed = 0.5f});
  CharacterData& target = Dummy({4, 3});
  game.StartFight();
  game.Wait(4);
  // Half a hit a second for 4 seconds is 2 hits of 10. With the speed set to 9 below, the cap of
  // two a second gives 8 more, not 36.
  EXPECT_EQ(Lost(target), 20);

  hero.Card().AttackSpeed = 9;
  game.Wait(4);
  EXPECT_EQ(Lost(target), 20 + 80);
}

TEST_F(Hits, FromACatapultComeAtItsMachinesPaceWhateverItsAttackSpeed) {
  Hero("投石兵", {3, 0}, {.speed = 1});
  Hero("投石兵", {3, 7}, {.speed = 2});
  CharacterData& slow = Dummy({4, 0});
  CharacterData& fast = Dummy({4, 7});
  game.StartFight();
  // Stops while a stone is in flight, to show that the damage comes with the landing and not with
  // the throw.
  ASSERT_TRUE(game.WaitUntil([] { return !host::FindComponents<Bullet_Stone>().empty(); }, 3));
  EXPECT_EQ(Lost(slow) + Lost(fast), 0) << "the stones are still in the air";
  game.Wait(4);

  EXPECT_GT(Lost(slow), 0);
  EXPECT_EQ(Lost(fast), Lost(slow));
}

TEST_F(Hits, OnABarricadeComeBackInPartAndStillLandIfThatKills) {
  CharacterData& hero = Bystander({3, 3});
  hero.SetBuffData_道具("拒马");
  game.TapCell({3, 3});
  CharacterData& attacker = Enemy("黄巾_长枪兵", {4, 3}, {.health = 50, .attack = 100});
  game.StartFight();

  EXPECT_EQ(NextLoss(hero), 100);
  // 30 percent of the 100 comes back. The attacker has 50 health, so it keeps 20 after the first
  // hit and dies of the second, which still lands in full.
  EXPECT_FLOAT_EQ(Lost(attacker), 30);
  EXPECT_EQ(NextLoss(hero), 100);
  EXPECT_TRUE(attacker.IsDie);
}

TEST_F(Hits, ComeFromEveryEnemyTroop) {
  CharacterData& hero = Bystander({3, 3});
  Dummy({7, 7});  // Keeps the wave going.

  for (const char* card :
       {"黄巾_长枪兵_锄头", "黄巾_长枪兵", "黄巾_弓兵", "黄巾_投石兵", "黄巾_盾兵", "西凉_长枪兵",
        "西凉_弓兵", "西凉_死士", "西凉_盾兵", "西凉_投石兵", "BOSS张角", "BOSS董卓"}) {
    // The handle turns false when the body is removed. Waiting for that leaves the next card alone
    // with the hero, so each loss of 10 has one possible source.
    const host::Handle<CharacterData> enemy = &Enemy(card, {4, 3});
    game.StartFight();
    EXPECT_EQ(NextLoss(hero), 10) << card;
    Kill(*enemy);
    EXPECT_LT(SecondsUntil([&] { return !enemy; }), 1.05) << card;
  }
  EXPECT_EQ(Lost(hero), 120);
}

using Statuses = Arena;

TEST_F(Statuses, ABurnTicksTwiceASecondAndAChillMakesEveryHitWorse) {
  CharacterData& unit = Dummy({5, 5});
  // A burn of 1.2 seconds ticks twice, for 50 each. The loss of 100 leaves the bar at 0.9.
  unit.SetBuff_点燃(1.2f);
  game.Wait(2);
  EXPECT_EQ(Lost(unit), 100);
  EXPECT_FLOAT_EQ(unit.MyImageHeath->fill(), 0.9f);

  unit.SetStartDeBuff_寒冷(60);
  unit.SetStartDeBuff_寒冷(1);  // The later duration holds.
  unit.SetBuff_点燃(0.5f);
  // The chill adds 15 percent: a tick of 50 becomes 57.5.
  EXPECT_FLOAT_EQ(NextLoss(unit), 57.5f);
  game.Wait(1);
  unit.HitDamageCalcukate(100);
  // The second chill of 1 second has run out, so this hit counts as a plain 100: 100 + 57.5 + 100
  // = 257.5. Had the 60 seconds held, it would have been 115.
  EXPECT_FLOAT_EQ(Lost(unit), 257.5f);
  EXPECT_EQ(unit.Movespeed_Percent, 0);
}

TEST_F(Statuses, EndOneAFrameAndThoseAfterItWaitForTheNext) {
  CharacterData& unit = Dummy({5, 5});
  unit.SetBuff_点燃(0.5f);
  unit.SetStartDeBuff_寒冷(0.5f);
  // Both effects are due at the same moment, but a frame ends just one of them, so the chill lasts
  // one frame longer.
  ASSERT_TRUE(game.WaitUntil([&] { return !unit.Is_点燃; }, 1));
  EXPECT_TRUE(unit.Is_寒冷);
  game.Step();
  EXPECT_FALSE(unit.Is_寒冷);
}

TEST_F(Statuses, AStunHaltsAWalkerForItsDuration) {
  Bystander({0, 3});
  CharacterData& enemy = Enemy("黄巾_长枪兵", {7, 3});
  game.StartFight();
  game.Wait(1);

  enemy.SetBuff_眩晕(2);
  const host::Vec3 place = enemy.position();
  EXPECT_NEAR(SecondsUntil([&] { return enemy.position() != place; }), 2, 0.1);
}

TEST_F(Statuses, TheDeadStrikeNoMoreWhetherStunnedBeforeOrAfter) {
  CharacterData& hero = Bystander({3, 3});
  CharacterData& before = Enemy("黄巾_长枪兵", {4, 3}, {.speed = 2});
  CharacterData& after = Enemy("黄巾_长枪兵", {3, 4}, {.speed = 2});
  game.StartFight();
  // Both attackers strike in the same frame, 10 each, which shows that both were fighting before
  // they are killed.
  ASSERT_EQ(NextLoss(hero), 20);

  // One is stunned and then killed, the other killed and then stunned. At two hits a second, 1.5
  // seconds would be long enough for either to strike again.
  before.SetBuff_眩晕(2);
  Kill(before);
  Kill(after);
  after.SetBuff_眩晕(2);

  EXPECT_EQ(NextLoss(hero, 1.5f), 0);
}

TEST_F(Statuses, ACharmedEnemyFightsItsComradesAndThenComesBack) {
  CharacterData& hero = Bystander({3, 3});
  CharacterData& charmed = Enemy("黄巾_长枪兵", {4, 3});
  CharacterData& comrade = Dummy({5, 3});
  game.StartFight();
  ASSERT_EQ(NextLoss(hero), 10);

  charmed.SetBuff_魅惑(1);
  charmed.SetBuff_魅惑(3);  // Does not turn it round again.
  // Just short of the 3 seconds set by the second charm, which also extends the first. In that
  // time the charmed enemy lands three hits of 10 on its comrade and none on the hero.
  game.Wait(2.9f);
  EXPECT_EQ(Lost(hero), 10);
  EXPECT_EQ(Lost(comrade), 30);

  EXPECT_EQ(NextLoss(hero), 10);
  EXPECT_EQ(Lost(comrade), 30);
  EXPECT_EQ(charmed.object().layer, kEnemyLayer);
}

class Projectiles : public ArenaWithLongFrames {
 protected:
  void Shoot(CharacterData& shooter, const CharacterData& target) {
    Launch<Bullet_Arrow1>(template_path::kArrow, shooter.position())
        .Inite_Arrow(&target.object(), 10, shooter);
  }
  void Throw(const CharacterData& target) {
    Launch<Bullet_Stone>(template_path::kStone, {0, 0, 0}).Inite_Bullet(target.object(), 5, 10);
  }
};

TEST_F(Projectiles, AnArrowHitsOnceAtAnyDistanceHoweverLongItsSteps) {
  CharacterData& shooter = Bystander({0, 0});
  CharacterData& target = Dummy({7, 7});
  // The target stands on the diagonal, so 7 means a flight of nearly 10 units and 0 means that it
  // stands on the shooter.
  for (const float distance : {0.f, 0.4f, 1.3f, 2.25f, 4.f, 7.f}) {
    target.object().SetPosition({distance, 0, distance});
    Shoot(shooter, target);
    EXPECT_EQ(NextLoss(target), 10) << distance;
    EXPECT_THAT(host::FindComponents<Bullet_Arrow1>(), IsEmpty());
  }
}

TEST_F(Projectiles, StonesLandTogetherWhateverTheDistanceAndFollowTheirTargets) {
  CharacterData& near = Dummy({1, 0});
  CharacterData& far = Dummy({7, 7});
  Throw(near);
  Throw(far);
  // The target moves while its stone is in the air. The stone ends near z = 0 instead of 7, so it
  // steers by where the target is now.
  far.object().SetPosition({7, 0, 0});
  game.Wait(0.8f);
  EXPECT_LT(host::FindComponents<Bullet_Stone>().at(1)->object().position().z, 1);

  EXPECT_LT(SecondsUntil([&] { return Lost(near) > 0; }), 0.25);
  // Read at the very moment the near target is hit, so both stones must have landed in the same
  // frame.
  EXPECT_EQ(Lost(far), 10);
}

TEST_F(Projectiles, OutliveTheirShooterAndTheirTargetWithoutHarm) {
  CharacterData& shooter = Bystander({0, 0});
  CharacterData& other_shooter = Bystander({0, 7});
  CharacterData& spared = Dummy({7, 0});
  const CharacterData& gone = Dummy({7, 7});
  Shoot(shooter, spared);
  Shoot(other_shooter, gone);
  Throw(gone);
  // Without its shooter an arrow does no damage, and without its target it simply disappears. The
  // stone still comes down, as its sound shows.
  host::Destroy(shooter.object());
  host::Destroy(gone.object());
  game.Wait(2);

  EXPECT_EQ(Lost(spared), 0);
  EXPECT_THAT(host::FindComponents<Bullet_Arrow1>(), IsEmpty());
  EXPECT_THAT(host::FindComponents<Bullet_Stone>(), IsEmpty());
  EXPECT_THAT(game.TakeSounds(), Contains(StartsWith("落石")));
}

TEST_F(Projectiles, AThrownWeaponFliesOneArcEachTimeItIsSwitchedOn) {
  host::Object& weapon = host::CreateObject("Weapon");
  auto& flight = weapon.Add<WeaponAAA>(weapon.AddChild("Blade"), 1.f);
  weapon.SetActive(false);
  // The flight takes 1 second and is at its height of about 1 halfway. It switches the weapon off
  // on arrival, so the second round starts from (4, 0, 0) and shows that switching on begins a new
  // arc.
  for (const float x : {4.f, 6.f}) {
    flight.SetMoveData(Dummy({x, 0}).object());
    weapon.SetActive(true);
    game.Wait(0.5f);
    EXPECT_NEAR(weapon.position().y, 1, 0.1);
    EXPECT_NEAR(SecondsUntil([&] { return !weapon.active(); }), 0.5, 0.15);
    EXPECT_EQ(weapon.position(), host::Vec3(x, 0, 0));
  }
}

}  // namespace
