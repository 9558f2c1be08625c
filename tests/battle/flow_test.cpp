/*
 * Follows the battle from wave to wave: pay and streaks, lives and levels, survivors, weather,
 * gaps in the level and card tables, and the timing of the intro. The helpers of the fixture end a
 * wave by killing one side and then wait for the next preparation, so a test calls Win or Lose
 * first and Prepare after it. Between waves the heroes stay, while the test sets up its own
 * enemies.
 */
#include <map>

#include "battle/arena.h"
#include "core/data_manager.h"
#include "host/label.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

const std::string& BannerText() {
  return Session::Widget("MainPlay/Level_Update").GetAll<host::Label>().at(0)->text;
}

class Flow : public ArenaWithLongFrames {
 protected:
  // Each fights with whoever stands on the field, and stops as the wave ends.
  void Win() { EndWaveByKilling(Game::Enemies()); }
  void Lose() {
    std::vector<CharacterData*> fielded = Game::Heroes();
    // Heroes on the bench are left alive, because a wave is lost when those on the field have
    // fallen.
    std::erase_if(fielded, [](const CharacterData* hero) { return IsOnBench(hero->object()); });
    EndWaveByKilling(fielded);
  }

  // Clearing the field after the new wave has come lets the test choose its enemies; heroes
  // survive it.
  void Prepare() {
    ASSERT_TRUE(game.AwaitPreparation());
    game.ClearField();
  }

 private:
  // The list of units is made before the fight starts. All die within one frame, and the wave must
  // then end by itself within 2 seconds.
  void EndWaveByKilling(const std::vector<CharacterData*>& army) {
    game.StartFight();
    for (CharacterData* unit : army) Kill(*unit);
    ASSERT_TRUE(game.WaitUntil([] { return !IsFighting(); }, 2));
  }
};

TEST_F(Flow, AWavePaysTenCoinsAndTheStreakWhichALossEnds) {
  EXPECT_EQ(board.CurrentCion, 15);
  Bystander({-2, 0});

  std::vector<int> pay;
  for (const bool wins : {true, true, false, true}) {
    // After a loss nobody is left on the field, so a new hero is needed for the next wave.
    if (CountFieldedHeroes() == 0) Bystander({1, 1});
    Dummy({5, 1});
    Dummy({5, 2});  // Two that fall together end one wave.
    board.CurrentCion = 0;
    wins ? Win() : Lose();
    Prepare();
    pay.push_back(board.CurrentCion);
  }

  // Each wave pays 10 plus the streak: 11 and 12 for two wins, 10 for the loss, which resets the
  // streak, and 11 again. Three wins lead from level 1 to 4, and the loss costs one life.
  EXPECT_THAT(pay, ElementsAre(11, 12, 10, 11));
  EXPECT_EQ(battle.CurrentGameLevel, 4);
  EXPECT_EQ(battle.CurrentHealth, 2);
}

TEST_F(Flow, TheStartingBonusIsFiveCoins) {
  DataManager::Instance()->isSL = true;
  VeskEGameManager::ChangeToRestartState::SendEventMessage();
  // The flag is set before the restart, which grants 5 coins on top of the usual 15. The board is
  // fetched anew afterwards instead of being read through the fixture.
  game.Step(3);

  EXPECT_EQ(Game::Board().CurrentCion, 20);
}

TEST_F(Flow, ASkipPaysOnlyOnceAWaveHasEndedAndAddsNothingToTheStreak) {
  battle.Skip_Game_state();
  EXPECT_EQ(board.CurrentCion, 15);
  Prepare();

  Bystander({1, 1});
  Dummy({5, 1});
  Win();
  Prepare();
  battle.Skip_Game_state();
  // The first skip pays nothing, since no wave has ended. The win pays 10 + 1, and the second skip
  // pays the same 11 again, not 12. Each of the three raises the level by one.
  EXPECT_EQ(board.CurrentCion, 15 + 11 + 11);
  EXPECT_EQ(battle.CurrentGameLevel, 4);
}

TEST_F(Flow, TheWaveIsWonWhenItsLastEnemyDiesCharmed) {
  Bystander({1, 1});
  // The enemy is still charmed when it dies, and must count as a fallen enemy, not as a loss for
  // the player.
  Dummy({5, 1}).SetBuff_魅惑(10);

  Win();

  EXPECT_EQ(battle.CurrentGameLevel, 2);
  EXPECT_EQ(battle.CurrentHealth, kStartingLives);
}

TEST_F(Flow, LeavingInTheMiddleOfAFightEndsNoWave) {
  Bystander({1, 1});
  Dummy({5, 1});
  game.StartFight();
  game.TakeSounds();

  VeskEGameManager::ChangeToRestartState::SendEventMessage();
  game.Step(3);

  // Taken after the restart: tearing down the units must not look like one side having fallen.
  const std::vector<std::string> sounds = game.TakeSounds();
  EXPECT_THAT(sounds, Not(Contains("游戏胜利")));
  EXPECT_THAT(sounds, Not(Contains("游戏失败")));
  EXPECT_EQ(BannerText(), "黄巾之乱\n第1关");
  EXPECT_THAT(Game::Heroes(), IsEmpty());
}

TEST_F(Flow, SurvivorsGoBackToTheirCellsWithTheirWoundsButNoAilments) {
  CharacterData& hero = Hero("长枪兵", {1, 1});
  Dummy({6, 5});
  game.StartFight();
  game.Wait(2);
  // Makes sure that the hero has left its cell; otherwise the check of its return would prove
  // nothing.
  ASSERT_GT(hero.position().x, 2);
  hero.HitDamageCalcukate(100);
  // Both ailments would last 60 seconds, far longer than the test, so it is the preparation that
  // ends them.
  hero.SetStartDeBuff_寒冷(60);
  hero.SetBuff_眩晕(60);

  Win();
  Prepare();

  EXPECT_EQ(hero.position(), host::Vec3(1, 0, 1));
  EXPECT_TRUE(IsIn(hero, CharacterStateType::Ready));
  EXPECT_EQ(Lost(hero), 100);
  EXPECT_FALSE(hero.Is_寒冷 || hero.Is_眩晕);

  // Unless the wounds are to heal at every preparation.
  battle.Is下一轮恢复 = true;
  Dummy({6, 5});
  Win();
  Prepare();
  EXPECT_EQ(Lost(hero), 0);
}

TEST_F(Flow, ASupplyTroopEarnsACoinOnTheFieldButNotOnTheBench) {
  Hero("后勤兵", {0, 0});
  Hero("后勤兵", {-2, 3});
  Dummy({5, 1});
  board.CurrentCion = 0;

  Win();
  Prepare();

  // The wave pays 10 + 1, and the one supply troop on the field adds a coin.
  EXPECT_EQ(board.CurrentCion, 11 + 1);
}

TEST_F(Flow, AfterTheLastLevelTheFieldStaysEmpty) {
  const Heard<VeskEGameManager::ChangeToWinState> won;
  battle.CurrentGameLevel = kLastLevel;
  Bystander({1, 1});
  Dummy({5, 1});

  Win();
  ASSERT_TRUE(game.AwaitPreparation());

  EXPECT_EQ(won.count, 1);
  EXPECT_THAT(Game::Enemies(), IsEmpty());
  EXPECT_THAT(game.TakeWarnings(), Contains("当前关卡数据不存在，关卡编号：17"));
}

TEST_F(Flow, AWaveWithoutTroopsIsWonAtOnceAndTheCampaignGoesOn) {
  std::vector<Level_Data>& levels = DataManager::Instance()->SOData_Level->Level_Data_List;
  // Searches afresh at each call, because erasing from the vector invalidates iterators.
  const auto row = [&levels](int level) {
    return std::ranges::find(levels, level, &Level_Data::level_ID);
  };
  *row(2) = {.level_ID = 2};  // Every count 0, as a clamped -1 leaves it.
  // Level 2 now has a row without troops and level 3 has no row at all; level 4 will find the
  // whole table empty.
  levels.erase(row(3));
  Bystander({1, 1});
  Dummy({5, 1});
  Win();
  const Heard<VeskEGamePlay::ChangeToFightingState> fights;

  std::vector<int> pay;
  for (const int level : {2, 3, 4}) {
    ASSERT_TRUE(game.AwaitPreparation());
    ASSERT_EQ(battle.CurrentGameLevel, level);
    EXPECT_THAT(Game::Enemies(), IsEmpty());
    EXPECT_THAT(game.TakeWarnings(),
                Contains(level == 2 ? "当前关卡没有敌军，开战即胜，关卡编号：2"
                                    : host::Format("当前关卡数据不存在，关卡编号：{}", level)));
    if (level == 3) levels.clear();
    board.CurrentCion = 0;
    game.StartFight();
    // Read without a step in between, so the pay must arrive within StartFight itself. The streak
    // goes on from the earlier win: 12, 13, 14.
    pay.push_back(board.CurrentCion);
  }

  ASSERT_TRUE(game.AwaitPreparation());
  EXPECT_EQ(battle.CurrentGameLevel, 5);
  EXPECT_THAT(pay, ElementsAre(12, 13, 14));
  EXPECT_EQ(fights.count, 0);  // Each was won as it was asked to start.
  EXPECT_THAT(game.TakeNotices(), IsEmpty());
}

TEST_F(Flow, AnEnemyWithoutACardStaysAwayAndTheRestOfItsWaveComes) {
  // Level 2 brings three of the first and one of the second, level 3 also an archer.
  Game::Row("黄巾_长枪兵_锄头").Name = "改名的锄头兵";
  Game::Row("黄巾_长枪兵").Name = "改名的长枪兵";
  // One error for each unknown card and not for each soldier: three of the first are asked for,
  // but its line appears once.
  const std::vector<std::string> kUnknown{"SOData_Card 中没有敌军 黄巾_长枪兵_锄头，它不会出阵",
                                          "SOData_Card 中没有敌军 黄巾_长枪兵，它不会出阵"};
  Bystander({1, 1});
  Dummy({5, 1});
  Win();

  // With none of its enemies known, a level is one without troops.
  ASSERT_TRUE(game.AwaitPreparation());
  EXPECT_THAT(Game::Enemies(), IsEmpty());
  EXPECT_THAT(game.TakeErrors(), testing::ContainerEq(kUnknown));
  EXPECT_THAT(game.TakeWarnings(), Contains("当前关卡没有敌军，开战即胜，关卡编号：2"));
  game.StartFight();

  ASSERT_TRUE(game.AwaitPreparation());
  ASSERT_EQ(battle.CurrentGameLevel, 3);
  const std::vector<CharacterData*> wave = Game::Enemies();
  ASSERT_EQ(wave.size(), 1);
  EXPECT_EQ(wave[0]->CharacterName, "黄巾_弓兵");
  EXPECT_TRUE(wave[0]->GetAndSetCardData());
  // The same two errors come again, so they are reported anew for each wave.
  EXPECT_THAT(game.TakeErrors(), testing::ContainerEq(kUnknown));
}

TEST_F(Flow, EachLevelShowsOneWeatherAndSunIsTheLikeliest) {
  // Pointers to the flags, so that every roll reads their current values.
  const std::pair<std::string, const bool*> weathers[] = {{"暴雨", &battle.IsWeather_暴雨},
                                                          {"大雾", &battle.IsWeather_大雾},
                                                          {"晴天", &battle.IsWeather_晴天},
                                                          {"大风", &battle.IsWeather_大风}};
  battle.CurrentGameLevel = kLastLevel + 1;  // No waves to build.
  std::map<std::string, int> seen;
  for (int roll = 0; roll < 200; ++roll) {
    battle.fist_level = true;  // No result to wait for.
    battle.SetGamePlayState(GamePlayState::Ready, false);
    game.Step();
    int holding = 0;
    for (const auto& [name, flag] : weathers) {
      ASSERT_EQ(battle.object().At("Environment/VFX_" + name).active(), *flag);
      // Adding a false flag still creates the entry, so a weather that never came would be found
      // below with a count of 0.
      seen[name] += *flag;
      holding += *flag;
    }
    ASSERT_EQ(holding, 1);
  }

  // Sun is expected in 80 of 200 rolls and each of the other three in 40. The slack of 19 is
  // nearly three standard deviations for sun and more for the rest.
  for (const auto& [name, count] : seen) EXPECT_NEAR(count, name == "晴天" ? 80 : 40, 19) << name;
}

class Intro : public Arena {
 protected:
  static constexpr double kSlack = 0.06;

  double SecondsUntilSound(const std::string& sound) {
    // Taking the sounds also empties the list, so a match has to be remembered across frames.
    bool played = false;
    return SecondsUntil([&] { return played |= std::ranges::count(game.TakeSounds(), sound) > 0; });
  }
};

TEST_F(Intro, ShowsTheResultThenTheWaveThenTheTitleWithAGong) {
  struct Case {
    bool won;
    int level;
    std::string sound, result, title;
  };
  // Levels 8 and 9 lie on either side of the change of chapter in the title.
  for (const Case& each : {Case{true, 8, "游戏胜利", "胜  利", "黄巾之乱\n第8关"},
                           Case{false, 9, "游戏失败", "败  北", "群雄讨董\n第9关"}}) {
    const Heard<VeskEGamePlay::ChangeToReadyState> ready;
    game.TakeSounds();
    battle.CurrentGameLevel = each.level;
    battle.SetGamePlayState(GamePlayState::Ready, each.won);

    // No frame has passed yet, so the sound must be played by the call itself.
    EXPECT_THAT(game.TakeSounds(), ElementsAre(each.sound));
    game.Wait(2);
    EXPECT_THAT(game.TextsOnScreen(), Contains(each.result));
    // Each wait starts where the last one ended: the wave is ready at 4 seconds, the gong sounds
    // at 5 and the intro ends at 8.
    EXPECT_NEAR(SecondsUntil([&] { return ready.count > 0; }), 2, kSlack);
    EXPECT_EQ(BannerText(), each.title);
    EXPECT_NEAR(SecondsUntilSound("铜锣"), 1, kSlack);
    EXPECT_NEAR(SecondsUntil([&] { return !battle.IsInStart; }), 3, kSlack);
    game.Wait(1.1f);
    EXPECT_THAT(game.TextsOnScreen(), Not(Contains(each.title)));
  }
}

TEST_F(Intro, OfTheFirstLevelHasNoResultAndLastsFourSeconds) {
  VeskEGameManager::ChangeToRestartState::SendEventMessage();
  game.TakeSounds();
  // The enemies come almost at once, where a later level shows a result for 4 seconds first. The
  // rest of the timing is the same: 1 second to the gong and 3 more to the end.
  EXPECT_LT(SecondsUntil([] { return !Game::Enemies().empty(); }), kSlack);
  EXPECT_NEAR(SecondsUntilSound("铜锣"), 1, kSlack);
  EXPECT_NEAR(SecondsUntil([] { return !Game::Battle().IsInStart; }), 3, kSlack);
}

}  // namespace
