// Every rule here is set off as in play: by a fight, through the events of the animations.
#include "battle/arena.h"
#include "battle/skills/character_skill.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The skill is ready for the first blow, and the second is a long way off.
constexpr Stats kReady{.speed = 0.5f, .cooldown = 0.1f};

// What a hero with an attack of 10 does with its first swing.
struct Swing {
  std::string card;
  float to_target = 10;
  // Health lost by the dummy standing 0.3 cells behind the target.
  float to_next_in_line = 0;
  std::string sound;  // Empty for whichever blade.
  bool shows_effect = false;
  // Null when the swing leaves the target with neither of the statuses that are checked.
  bool CharacterData::*status = nullptr;
};

void PrintTo(const Swing& swing, std::ostream* out) { *out << swing.card; }

// Where the target's loss is written as a sum, the first number is the blow itself, which only the
// target takes, and the second is the skill, which the next in line takes as well. 周瑜 deals 10 +
// 28 to the target and 28 to the one behind it.
const Swing kSwings[] = {
    {"弓兵"},
    {"长枪兵"},
    {"盾兵", 10, 0, "盾牌格挡"},
    {"投石兵", 10, 0, "投石"},
    {"刘备", 10, 0, "剑"},
    {"关羽", 30, 30, "刀", true},
    {"张飞", 10, 0, "刀", true, &CharacterData::Is_眩晕},
    {"赵云", 10, 0, "刀", true},
    {"诸葛亮", 10, 0, "风呼啸", true},
    {"黄月英", 10 + 10, 10, "", true, &CharacterData::Is_眩晕},
    {"曹操", 10, 0, "剑"},
    {"典韦", 10, 0, "受击"},
    {"司马懿"},
    {"甄洛", 10, 0, "古筝", true},
    {"郭嘉"},
    {"孙权", 10, 0, "剑"},
    {"太史慈", 10 + 20, 20, "射箭"},
    {"周瑜", 10 + 28, 28, "射箭", true, &CharacterData::Is_点燃},
    {"孙策", 10 + 18, 18, "剑", true, &CharacterData::Is_点燃},
    {"吕布", 10, 0, "刀"},
    {"袁绍", 10, 0, "剑"},
    {"貂蝉", 10, 0, "古筝", true},
    {"王昭君", 10, 0, "琵琶", true},
};

class FirstSwing : public Arena, public testing::WithParamInterface<Swing> {};

TEST_P(FirstSwing, HurtsThoseItShouldAndNobodyElse) {
  const Swing& swing = GetParam();
  Hero(swing.card, {3, 3}, kReady);
  CharacterData& target = Dummy({4, 3});
  CharacterData& next_in_line = Dummy({4.3f, 3});
  CharacterData& far = Dummy({7, 7});
  // Drops the sounds made so far, so that those checked below come from the fight.
  game.TakeSounds();
  game.StartFight();

  // Stops at the first loss. At half a blow a second the next swing is 2 seconds away, well
  // outside the wait that follows.
  ASSERT_GT(NextLoss(target), 0);
  game.Wait(0.45f);  // A volley has landed, and a burn has yet to tick.

  EXPECT_FLOAT_EQ(Lost(target), swing.to_target);
  EXPECT_FLOAT_EQ(Lost(next_in_line), swing.to_next_in_line);
  EXPECT_EQ(Lost(far), 0);
  EXPECT_THAT(game.TakeSounds(), Contains(StartsWith(swing.sound)));
  EXPECT_EQ(EffectsShown(swing.card) > 0, swing.shows_effect);
  // Both statuses are checked for every card: the one named must be set and the other must not.
  // For a card that names none, both must be clear.
  for (const auto status : {&CharacterData::Is_眩晕, &CharacterData::Is_点燃}) {
    EXPECT_EQ(target.*status, status == swing.status);
  }
}

INSTANTIATE_TEST_SUITE_P(OfEachCard, FirstSwing, testing::ValuesIn(kSwings));

using Skills = Arena;

TEST_F(Skills, FireOnEveryBlowOfTheWindowAndRestForTheCooldown) {
  // Blows land about 3, 4, 5 and 9 seconds into the fight. The window opens after 3 seconds and
  // its 2.6 seconds take in three blows; it closes near 5.6, the cooldown ends near 8.6, and the
  // next blow comes at 9.
  Hero("关羽", {3, 3}, {.cooldown = 3, .window = 2.6f});
  CharacterData& target = Dummy({4, 3});
  game.Wait(5);  // Preparing does not count.
  game.StartFight();

  std::vector<int> gaps;
  for (int cast = 0; cast < 4; ++cast) {
    const double start = host::time::Now();
    EXPECT_EQ(NextLoss(target), 30);
    // The cast drops the fraction, so the gaps are compared in whole seconds.
    gaps.push_back(static_cast<int>(host::time::Now() - start));
  }
  EXPECT_THAT(gaps, ElementsAre(3, 1, 1, 4));
}

TEST_F(Skills, 刘备And孙权StrengthenThemselvesAndTheirNeighboursEachSecond) {
  constexpr Stats kTwoTicks{.speed = 0.25f, .cooldown = 1, .window = 2.5f};
  CharacterData& benevolent = Hero("刘备", {3, 1}, kTwoTicks);
  CharacterData& beside_him = Hero("投石兵", {2, 1});
  CharacterData& between = Hero("投石兵", {3, 3});
  CharacterData& beside_other = Hero("投石兵", {2, 6});
  CharacterData& hastener = Hero("孙权", {3, 6}, kTwoTicks);
  Dummy({4, 1});
  Dummy({4, 6});
  game.StartFight();
  game.Wait(5);

  // Two ticks of 30 percent on top of each other: 10 becomes 13, then 16.9.
  EXPECT_FLOAT_EQ(benevolent.Card().Attack, 16.9f);
  EXPECT_FLOAT_EQ(beside_him.Card().Attack, 16.9f);
  // A tick adds the giver's own speed at that moment, to himself as well: he goes from 0.25 to 0.5
  // and then to 1, so his neighbour gains 0.25 first and 0.5 next.
  EXPECT_EQ(hastener.Card().AttackSpeed, 1);
  EXPECT_EQ(beside_other.Card().AttackSpeed, 1 + 0.25f + 0.5f);
  // He stands 2 cells from one giver and 3 from the other, out of reach of both.
  EXPECT_EQ(between.Card().Attack, 10);
  EXPECT_EQ(between.Card().AttackSpeed, 1);
}

TEST_F(Skills, WaitForANewTargetWhenTheOldFallsAsTheyBecomeReady) {
  const CharacterData& hero = Hero("关羽", {3, 3}, {.cooldown = 1});
  CharacterData& target = Dummy({4, 3});
  // Keeps an enemy on the field, so that the fall of the target does not end the wave.
  Dummy({7, 7});
  game.StartFight();
  const CharacterSkill& skill = *hero.SkillController;
  ASSERT_TRUE(game.WaitUntil(
      [&] { return skill.SkillState == CharacterSkill::StateType_Skill::Detection; }, 2));
  // Makes sure the narrow moment was caught: the hero is attacking, and his skill is looking for a
  // target but is not yet cleared to fire.
  ASSERT_TRUE(IsIn(hero, CharacterStateType::Attack) && !skill.IsSkillOK);

  Kill(target);
  game.Step();
  EXPECT_TRUE(IsIn(hero, CharacterStateType::Idle));
}

TEST_F(Skills, ACommanderShowsHisAuraWhileHisWindowIsOpen) {
  const host::Object& aura =
      Hero("袁绍", {3, 3}, {.cooldown = 2, .window = 3}).object().At("Skill/Skill_袁绍");
  Dummy({4, 3});
  game.StartFight();

  // Seconds count from each call, so the second figure is the length of the window alone.
  EXPECT_NEAR(SecondsUntil([&] { return aura.active(); }), 2.5, 0.15);
  EXPECT_NEAR(SecondsUntil([&] { return !aura.active(); }), 3, 0.05);
}

TEST_F(Skills, 诸葛亮BlowsEnemiesBackACellAndDrainsThemWithoutKilling) {
  Hero("诸葛亮", {3, 3}, {.speed = 0.25f, .cooldown = 1, .skill_attack = 1500});
  Dummy({4, 3});
  CharacterData& pushed = Dummy({5, 6});
  CharacterData& at_the_edge = Dummy({7, 0});
  game.StartFight();

  EXPECT_EQ(NextLoss(pushed), 1500);
  // One cell further along x, from 5 to 6, with z unchanged.
  EXPECT_EQ(pushed.position(), host::Vec3(6, 0, 6));
  EXPECT_FALSE(pushed.IsDie);
  // x 7 is the last column. With no cell behind it, this unit keeps both its place and its health.
  EXPECT_EQ(at_the_edge.position().x, 7);
  EXPECT_EQ(Lost(at_the_edge), 0);
}

TEST_F(Skills, 黄月英AimsAtTheWeakestEnemyInReach) {
  Hero("黄月英", {3, 3}, kReady);
  CharacterData& target = Dummy({4, 3});
  CharacterData& weak = Dummy({6, 5});
  CharacterData& weakest_but_far = Dummy({7, 7});
  // Leaves the nearest enemy unhurt and the most hurt one about 5.7 cells away, so neither the
  // closest nor the weakest of all is the right choice.
  weak.HitDamageCalcukate(100);
  weakest_but_far.HitDamageCalcukate(200);
  game.StartFight();

  EXPECT_EQ(NextLoss(weak), 10);
  EXPECT_TRUE(weak.Is_眩晕);
  EXPECT_FALSE(target.Is_眩晕 || weakest_but_far.Is_眩晕);
}

TEST_F(Skills, 甄洛CleansesAnd王昭君AlsoHealsWithinThreeCells) {
  Hero("甄洛", {3, 0}, kReady);
  Hero("王昭君", {3, 7}, kReady);
  CharacterData& cleansed = Bystander({1, 0});
  CharacterData& healed = Bystander({1, 7});
  CharacterData& far = Bystander({0, 3});
  // Set up before the fight: each ally is down to 500 of 1000 health and chilled for far longer
  // than the test lasts. The far one is more than 4 cells from both healers.
  for (CharacterData* ally : {&cleansed, &healed, &far}) {
    ally->HitDamageCalcukate(500);
    ally->SetStartDeBuff_寒冷(60);
  }
  cleansed.SetStartDeBuff_隐匿(60);
  Dummy({4, 0});
  Dummy({4, 7});
  game.StartFight();
  game.Wait(1.5f);

  EXPECT_FALSE(cleansed.Is_寒冷 || healed.Is_寒冷);
  EXPECT_TRUE(cleansed.Is_隐匿) << "a cleansing leaves stealth alone";
  EXPECT_TRUE(far.Is_寒冷);
  // One song gives 300, which takes the healed ally from 500 to 800; the other two stay at 500.
  EXPECT_THAT((std::array{Health(cleansed), Health(healed), Health(far)}),
              ElementsAre(500, 800, 500));
  game.Wait(2.5f);
  // Another 300 would pass 1000, and the health ends exactly at full.
  EXPECT_EQ(Lost(healed), 0);
}

TEST_F(Skills, 王昭君DoesNotHealACharmedEnemy) {
  Hero("王昭君", {3, 3}, kReady);
  Dummy({4, 3});
  CharacterData& charmed = Dummy({4, 5});
  charmed.HitDamageCalcukate(500);
  game.StartFight();
  charmed.SetBuff_魅惑(60);

  // The charm was set for 60 seconds, so its early end is the sign that the song has arrived. From
  // then on, an unchanged loss means it cleansed without healing.
  ASSERT_TRUE(game.WaitUntil([&] { return !charmed.Is_魅惑; }, 2)) << "her song has not reached it";
  EXPECT_EQ(Lost(charmed), 500);
}

TEST_F(Skills, 吕布SweepsOnEveryFifthBlowAndQuickensOnTheFifteenth) {
  CharacterData& hero = Hero("吕布", {3, 3}, {.speed = 2});
  CharacterData& target = Dummy({4, 3});
  game.StartFight();

  // The speeds are those after blows 5, 10 and 15, and only the last of them has changed.
  for (const float speed : {2.f, 2.f, 2.5f}) {
    EXPECT_THAT(NextLosses(target, 5), ElementsAre(10, 10, 10, 10, 10 + 30));
    EXPECT_EQ(hero.Card().AttackSpeed, speed);
  }

  // Back on his cell he counts afresh.
  EXPECT_THAT(NextLosses(target, 3), ElementsAre(10, 10, 10));
  // Three blows into a new count. Were the count kept, the sweep would come on the second blow
  // from here instead of the fifth.
  hero.Inite_Character_Data();
  EXPECT_THAT(NextLosses(target, 5), ElementsAre(10, 10, 10, 10, 10 + 30));
}

TEST_F(Skills, 孙尚香TurnsTheTargetsOwnAttackOnItAndSometimesSetsItAlight) {
  // Plenty of health, so that she outlasts a wait that depends on chance.
  Hero("孙尚香", {3, 3}, {.speed = 2}).Card().Health = 99999;
  CharacterData& target = Enemy("西凉_投石兵", {4, 3}, {.health = 9000, .attack = 7});
  game.StartFight();

  EXPECT_EQ(NextLoss(target), 10 + 7);
  // At two blows a second, 20 seconds give the burn some 40 chances.
  ASSERT_TRUE(game.WaitUntil([&] { return target.Is_点燃; }, 20));
  EXPECT_FLOAT_EQ(target.Card().AttackSpeed, 1.02f);
}

TEST_F(Skills, 赵云HidesAfterLosingAQuarterAndStrikesTwiceAsHard) {
  CharacterData& hero = Hero("赵云", {3, 3}, {.health = 400});
  hero.Card().Attack += 2;  // As after two merges: hidden, he doubles his card's attack, not this.
  const CharacterData& decoy = Bystander({0, 7});
  CharacterData& enemy = Enemy("黄巾_长枪兵", {4, 3}, {.attack = 50});
  game.StartFight();

  ASSERT_TRUE(game.WaitUntil([&] { return hero.Is_隐匿; }, 5));
  // Two blows of 50 make up the quarter of 400 that sends him into hiding.
  EXPECT_EQ(Lost(hero), 100);
  game.Step(5);
  // The decoy is needed: a hidden unit is still attacked when no other is left, as the next test
  // shows.
  EXPECT_EQ(enemy.CurrentAttackObject, &decoy);
  EXPECT_EQ(NextLoss(enemy), 20);

  ASSERT_TRUE(game.WaitUntil([&] { return !hero.Is_隐匿; }, 5));
  EXPECT_EQ(NextLoss(enemy), 10);
}

TEST_F(Skills, 赵云IsFoundWhenNobodyElseIsLeft) {
  CharacterData& hero = Hero("赵云", {3, 3});
  Enemy("黄巾_长枪兵", {4, 3});
  hero.SetStartDeBuff_隐匿(60);
  game.StartFight();

  EXPECT_EQ(NextLoss(hero), 10);
}

TEST_F(Skills, 曹操RalliesThoseNearHimWhenAnAllyFalls) {
  CharacterData& commander = Hero("曹操", {0, 0});
  // Keeps him from acting for the whole test; the rally must work all the same.
  commander.SetBuff_眩晕(60);
  CharacterData& near = Hero("后勤兵", {1, 0});
  CharacterData& far = Hero("后勤兵", {0, 2});
  const CharacterData& victim = Hero("盾兵", {3, 7}, {.health = 1});
  near.HitDamageCalcukate(500);
  Enemy("黄巾_长枪兵", {4, 7});
  game.StartFight();
  ASSERT_TRUE(game.WaitUntil([&] { return victim.IsDie; }, 5));

  // The near ally, 1 cell away, gains 5 attack and 300 health. The one 2 cells away and the
  // commander himself gain nothing.
  EXPECT_EQ(near.Card().Attack, 15);
  EXPECT_EQ(Health(near), 800);
  EXPECT_EQ(far.Card().Attack, 10);
  EXPECT_EQ(commander.Card().Attack, 10);
  EXPECT_EQ(EffectsShown("曹操"), 1);

  // His own fall must not set off another rally.
  Kill(commander);
  EXPECT_EQ(near.Card().Attack, 15);
}

TEST_F(Skills, 司马懿GrowsWithEachEnemyThatFallsNearHim) {
  CharacterData& hero = Hero("司马懿", {3, 3});
  Enemy("黄巾_盾兵", {4, 3}, {.health = 1});
  CharacterData& next = Dummy({6, 3});
  Kill(Dummy({6, 4}));  // Just too far.
  game.StartFight();

  // Each fall nearby adds 20 percent to what he has: 10, 12, then 14.4. Had the dummy 3.2 cells
  // away counted, this blow would already deal 14.4.
  EXPECT_FLOAT_EQ(NextLoss(next), 12);
  Kill(next);
  EXPECT_FLOAT_EQ(hero.Card().Attack, 14.4f);
}

TEST_F(Skills, 郭嘉ChillsEveryEnemyAsHeDies) {
  Hero("郭嘉", {3, 3}, {.health = 1});
  // Keeps the hero's side on the field after his death, so that the chill can run its 15 seconds.
  Bystander({0, 0});
  const CharacterData& slayer = Enemy("黄巾_长枪兵", {4, 3});
  const CharacterData& far = Dummy({7, 7});
  game.StartFight();

  ASSERT_TRUE(game.WaitUntil([&] { return slayer.Is_寒冷; }, 5));
  EXPECT_THAT(game.TakeSounds(), Contains("冻结"));
  EXPECT_NEAR(SecondsUntil([&] { return !far.Is_寒冷; }), 15, 0.05);
}

TEST_F(Skills, 典韦ReflectsAndFightsOnForFifteenSecondsWithoutHealth) {
  // The blow that takes him to 0 is larger than his health, which stays at 0 all the same.
  CharacterData& hero = Hero("典韦", {3, 3}, {.health = 60, .attack = 0});
  CharacterData& enemy = Enemy("黄巾_长枪兵", {4, 3}, {.health = 9000, .attack = 100});
  game.StartFight();

  // His own attack is 0, so whatever the enemy loses is reflected. Of a blow of 100 he returns a
  // fifth while he has health, and four fifths, with a chill, once he has none.
  EXPECT_FLOAT_EQ(NextLoss(enemy), 20);
  EXPECT_FALSE(enemy.Is_寒冷);
  hero.Recover_Health(50);
  EXPECT_EQ(Health(hero), 0);
  EXPECT_FLOAT_EQ(NextLoss(enemy), 80);
  EXPECT_TRUE(enemy.Is_寒冷);

  // The reflected blow just seen came a second after the one that took his health, which leaves 14
  // of the 15 seconds. The life is lost one second after he counts as dead.
  EXPECT_NEAR(SecondsUntil([&] { return hero.IsDie; }), 14, 0.05);
  EXPECT_NEAR(SecondsUntil([&] { return battle.CurrentHealth < kStartingLives; }), 1, 0.05);
}

TEST_F(Skills, 典韦SeeksHisFoeInTheLastSecondOfAFight) {
  CharacterData& hero = Hero("典韦", {3, 3}, {.attack = 0});
  Enemy("黄巾_长枪兵", {4, 3}, {.health = 9000, .attack = 0});
  game.StartFight();
  Kill(hero);
  ASSERT_TRUE(game.WaitUntil([&] { return hero.IsDie; }, 20));

  game.Step(2);
  EXPECT_TRUE(IsIn(hero, CharacterStateType::Attack));
}

TEST_F(Skills, 典韦DoesNotOutliveTheWaveOfHisLastStand) {
  // Starts his last stand before the fight. The wave is then won long before it runs out, and he
  // must be gone by the next preparation without costing a life.
  Kill(Hero("典韦", {3, 3}));
  Enemy("黄巾_盾兵", {4, 3}, {.health = 1});
  game.StartFight();
  ASSERT_TRUE(game.AwaitPreparation());

  EXPECT_THAT(Game::Heroes(), IsEmpty());
  EXPECT_EQ(battle.CurrentGameLevel, 2);
  EXPECT_EQ(battle.CurrentHealth, kStartingLives);
}

TEST_F(Skills, 典韦PlacedWithoutHealthFallsOnHisCellThoughOthersFallBesideTheWave) {
  Dummy({5, 3});
  // A handle, because the character is destroyed while the loop below runs; it turns false then
  // and ends the loop.
  const host::Handle<CharacterData> first = &Hero("典韦", {3, 3}, {.health = 0});
  const host::Vec3 cell = first->position();
  // The fall of each moves the registry on, one frame apart.
  for (const float row : {5, 7}) {
    game.Step();
    Hero("典韦", {3, row}, {.health = 0});
  }

  float farthest = 0;
  for (int frame = 0; first && frame < 1000; ++frame) {
    // Measured in each frame, as a short trip away from the cell could not be seen at the end.
    farthest = std::max(farthest, host::Distance(first->position(), cell));
    game.Step();
  }
  EXPECT_FALSE(first);
  EXPECT_EQ(farthest, 0);
}

TEST_F(Skills, 张角DrainsTheWholeFieldAnd董卓OnlyHisNeighboursButNeitherKills) {
  CharacterData& near = Bystander({3, 3});
  CharacterData& beyond = Bystander({2, 3});
  CharacterData& far = Bystander({0, 7});
  CharacterData& benched = Bystander({-2, 3});
  // Without an attack of their own, the bosses can cause losses through their skills alone.
  constexpr Stats kOnlyTheSkill{.attack = 0, .cooldown = 0.1f};

  Enemy("BOSS董卓", {4, 3}, kOnlyTheSkill);
  game.StartFight();
  EXPECT_EQ(NextLoss(near), 10);
  EXPECT_EQ(Lost(beyond), 0);
  EXPECT_EQ(Lost(far), 0);

  // Less than the drain of 10, so this unit would fall if the drain could kill.
  far.Card().Health = 5;
  Enemy("BOSS张角", {3, 2}, kOnlyTheSkill);
  game.StartFight();
  EXPECT_EQ(NextLoss(far), 10);
  EXPECT_FALSE(far.IsDie);
  EXPECT_EQ(Lost(benched), 0);
}

TEST_F(Skills, AnEffectGoesWithTheWaveAtTheLatest) {
  Hero("诸葛亮", {3, 3}, kReady);
  CharacterData& target = Dummy({4, 3});
  game.StartFight();
  ASSERT_TRUE(game.WaitUntil([] { return EffectsShown("诸葛亮") > 0; }, 5));

  // The last enemy falls, which ends the wave while the effect is still showing.
  Kill(target);
  ASSERT_TRUE(game.WaitUntil([&] { return battle.IsBoardOpen(); }, 6));
  EXPECT_EQ(EffectsShown("诸葛亮"), 0);
  EXPECT_EQ(EffectsShown("复位"), 1);
  // The effect that marks the return of the units outlives the wave, but by no more than about a
  // second.
  game.Wait(1.1f);
  EXPECT_EQ(EffectsShown("复位"), 0);
}

}  // namespace
