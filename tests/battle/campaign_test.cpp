/*
 * Plays the campaign as a whole: a strong army wins every level, a helpless one loses all its
 * lives, and a seeded battle is recorded and compared with itself. The runs share one cycle of
 * waiting for the preparation, starting the fight and letting it end on its own. The seed test
 * builds its own games instead of using the fixture, because it needs several with different
 * settings.
 */
#include <set>

#include "battle/arena.h"
#include "host/random.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

using Campaign = ArenaWithLongFrames;

TEST_F(Campaign, AStrongArmyFightsThroughEveryWaveToTheWin) {
  const Heard<VeskEGameManager::ChangeToWinState> won;
  const Heard<VeskEGameManager::ChangeToOverState> over;
  float row = 0;
  for (const char* card : {"关羽", "周瑜", "诸葛亮", "太史慈", "孙策", "黄月英", "吕布"}) {
    Hero(card, {3, row++}, {.health = 99999, .attack = 2000, .speed = 2, .cooldown = 1});
  }
  // Heals the army at each preparation, so wounds do not add up over the levels.
  battle.Is下一轮恢复 = true;
  battle.SetGamePlayState(GamePlayState::Ready, false);  // Brings the first wave back.

  std::set<std::pair<int, std::string>> bosses;
  for (int level = 1; level <= kLastLevel; ++level) {
    // The level must match at each turn, so a single lost wave fails the test at once, and the win
    // must not be announced before the last fight.
    ASSERT_TRUE(game.AwaitPreparation());
    ASSERT_EQ(battle.CurrentGameLevel, level);
    ASSERT_EQ(won.count, 0);
    ASSERT_FALSE(Game::Enemies().empty()) << "level " << level;
    for (const CharacterData* enemy : Game::Enemies()) {
      if (enemy->NameContains("BOSS")) bosses.emplace(level, enemy->CharacterName);
    }
    game.StartFight();
    ASSERT_TRUE(game.WaitUntil([] { return !IsFighting(); })) << "level " << level;
  }

  EXPECT_EQ(won.count, 1);
  EXPECT_EQ(over.count, 0);
  // Asks only that these bosses appear at these levels; others found along the way do no harm.
  EXPECT_THAT(bosses, Contains(Pair(8, "BOSS张角")));
  EXPECT_THAT(bosses, Contains(Pair(16, "BOSS董卓")));
}

TEST_F(Campaign, AHelplessArmyLosesItsThreeLivesOnTheFirstLevel) {
  const Heard<VeskEGameManager::ChangeToOverState> over;
  battle.SetGamePlayState(GamePlayState::Ready, false);

  std::vector<int> lives;
  // The limit of five ends the loop if the defeat is never announced.
  while (over.count == 0 && lives.size() < 5) {
    ASSERT_TRUE(game.AwaitPreparation());
    // Takes the random tiles away, since a forest would make some hits miss.
    game.ClearTiles();
    Hero("后勤兵", {3, 3}, {.health = 1});
    game.StartFight();
    ASSERT_TRUE(game.WaitUntil([] { return !IsFighting(); }));
    lives.push_back(battle.CurrentHealth);
  }

  // A lost wave costs one life and is played again, so the level stays at 1.
  EXPECT_THAT(lives, ElementsAre(2, 1, 0));
  EXPECT_EQ(battle.CurrentGameLevel, 1);
}

// Where everyone stood and how they fared, each second of an army that leaves much to chance.
std::vector<std::string> Chronicle(std::uint64_t seed, bool drawn) {
  Game game = Game::InPreparation({.settings = {.seed = seed}, .frame_seconds = 0.1f});
  float row = 2;
  for (const char* card : {"貂蝉", "甄洛", "王昭君", "孙尚香"}) {
    Stats{.attack = 60, .speed = 2, .cooldown = 4}.WriteTo(Game::Row(card));
    game.Place(card, {3, row++});
  }

  std::vector<std::string> lines;
  // 500 frames of 0.1 seconds make 50 seconds, and every tenth frame is written down.
  for (int frame = 0; frame < 500; ++frame) {
    if (Game::Battle().IsBoardOpen() && !Game::Battle().IsInStart) game.StartFight();
    game.Step();
    // Drawing and a draw from the cosmetic generator must leave the battle's own chance untouched,
    // or the two chronicles would differ.
    if (drawn) {
      game.engine().Draw();
      host::random::Cosmetic().Index(2);
    }
    if (frame % 10 != 0) continue;
    for (CharacterData* unit : host::FindComponents<CharacterData>()) {
      if (unit->WorkingName().empty()) continue;  // It appeared in this very frame.
      lines.push_back(host::Format("{}: {} at {}, {} with {}", frame, unit->CharacterName,
                                   unit->position().x, unit->position().z, Health(*unit)));
    }
  }
  // Makes sure that at least one wave was won, so the comparison covers more than a standstill.
  EXPECT_GT(Game::Battle().CurrentGameLevel, 1);
  return lines;
}

TEST(Seed, DecidesTheBattleWhetherOrNotItIsDrawn) {
  const std::vector<std::string> unseen = Chronicle(7, false);

  EXPECT_EQ(Chronicle(7, true), unseen);
  // Without this, a chronicle that ignored the seed would pass the check above.
  EXPECT_NE(Chronicle(8, false), unseen);
}

}  // namespace
