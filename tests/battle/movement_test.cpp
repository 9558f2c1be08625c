/*
 * Lets units loose in the Arena fixture and checks whom they go for, where they end up and how
 * they react when a target moves. Units are put down by cell first; then StartFight sets them
 * going, and the outcome is read from health lost, state, target or position. Two tests start no
 * fight and question a single unit directly.
 */
#include "battle/arena.h"
#include "battle/movement/character_move_action.h"

namespace {

using State = CharacterStateType;

using Movement = Arena;

TEST_F(Movement, AUnitWalksUpToTheNearestOpponentAndThenToTheNext) {
  CharacterData& hero = Hero("长枪兵", {3, 3});
  CharacterData& far = Dummy({7, 0});
  CharacterData& near = Dummy({6, 3});
  game.StartFight();

  // The near dummy stands 3 cells off and the far one 5; stopping 1 cell short leaves 2 cells to
  // walk, at one a second.
  EXPECT_NEAR(SecondsUntil([&] { return IsIn(hero, State::Attack); }), 2, 0.1);
  EXPECT_EQ(NextLoss(near), 10);

  Kill(near);
  EXPECT_EQ(NextLoss(far), 10);
  EXPECT_NEAR(host::Distance(hero.position(), far.position()), 1, 0.05);
}

TEST_F(Movement, TheBenchStaysOutOfTheFight) {
  CharacterData& benched = Hero("关羽", {-2, 0});
  const CharacterData& fielded = Bystander({3, 7});
  const CharacterData& walker = Enemy("黄巾_长枪兵", {0, 0});
  const CharacterData& catapult = Enemy("西凉_投石兵", {1, 0});
  game.StartFight();
  game.Wait(3);

  // The bench is much closer to both enemies (2 and 3 cells against more than 7), so choosing by
  // distance alone would pick it.
  EXPECT_EQ(walker.CurrentAttackObject, &fielded);
  EXPECT_EQ(catapult.CurrentAttackObject, &fielded);
  EXPECT_TRUE(IsIn(benched, State::Ready));
  EXPECT_EQ(Lost(benched), 0);
}

TEST_F(Movement, ACatapultThatHasJustChangedSidesDoesNotAimAtItself) {
  CharacterData& charmed = Dummy({5, 5});
  const CharacterData& comrade = Dummy({7, 7});

  charmed.SetBuff_魅惑(3);
  charmed.MCharacterMove_Action->Find_Far_Enemy();

  EXPECT_EQ(charmed.CurrentAttackObject, &comrade);
}

TEST_F(Movement, AUnitPushedOffTheFieldWalksBackOntoIt) {
  CharacterData& hero = Bystander({3, 3});
  Enemy("黄巾_长枪兵", {7.9f, 3});
  game.StartFight();

  EXPECT_EQ(NextLoss(hero), 10);
}

TEST_F(Movement, ComradesMakeRoomForEachOtherButNotBeyondTheEdge) {
  Bystander({0, 7});
  const CharacterData& outer = Enemy("黄巾_长枪兵", {7, 7.45f});
  const CharacterData& inner = Enemy("黄巾_长枪兵", {7, 7.3f});
  game.StartFight();

  // The wait also gives the two time to part. The outer one has just 0.05 of room before the edge.
  EXPECT_FALSE(game.WaitUntil([&] { return outer.position().z > 7.5f; }, 3));
  EXPECT_GT(host::Distance(outer.position(), inner.position()), 0.9f);
}

TEST_F(Movement, ASpearmanFollowsATargetThatStepsBackWhereAnArcherShootsOn) {
  const CharacterData& hero = Bystander({3, 3});
  const CharacterData& spearman = Enemy("黄巾_长枪兵", {4, 3});
  const CharacterData& archer = Enemy("黄巾_弓兵", {3, 4});
  game.StartFight();
  game.Wait(0.5f);
  ASSERT_TRUE(IsIn(spearman, State::Attack));

  // Both attackers are now equally far from the hero, about 3.6 cells, so their reach alone
  // decides who must walk.
  hero.object().SetPosition({1, 0, 1});
  game.Step(2);

  EXPECT_TRUE(IsIn(spearman, State::Move));
  EXPECT_TRUE(IsIn(archer, State::Attack));
}

TEST_F(Movement, TheHorseCountsOnceHoweverOftenTheSpeedIsAsked) {
  CharacterData& hero = Hero("关羽", {1, 1});
  hero.Card().MoveSpeed = 2;
  hero.SetBuffData_道具("赤兔马");

  // Asked twice because a bonus written back into the card's speed would show up in the second
  // answer.
  EXPECT_EQ(hero.Get_Move_Speed(), 4);
  EXPECT_EQ(hero.Get_Move_Speed(), 4);
  hero.Cur_On_Tile = Tile_Type::Stream;
  EXPECT_EQ(hero.Get_Move_Speed(), 3);
}

}  // namespace
