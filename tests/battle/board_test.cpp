/*
 * Drives the battle field through the shared arena fixture and checks what ends up on it: enemy
 * waves built from level rows, random tiles, the river, a wandering object, cards offered to
 * cells, and heroes pressed, dragged and merged. Wave tests rewrite the level table held by
 * DataManager, ask for an update and then count enemies or compare their positions. Card tests go
 * through one helper that sets the purse, selects a card, taps a cell and returns all visible
 * effects as one comparable value. Most checks need a step or a wait between the action and the
 * look at the field.
 */
#include <map>
#include <set>

#include "battle/arena.h"
#include "battle/board/random_wander.h"
#include "battle/board/river_controller.h"
#include "battle/flow/enemy_level_manager.h"
#include "battle/pathfinding/asart_cell.h"
#include "core/data_manager.h"
#include "host/line_renderer.h"

namespace {

using host::Vec3;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using testing::UnorderedElementsAre;

using Spots = std::multiset<std::pair<float, float>>;

// Works for any range of pointers whose targets have an object(), so enemies and tiles share it.
// The multiset keeps duplicates, so its size equals the number of things, and it sorts by x and
// then z, which gives the matchers a fixed order.
template <class Things>
Spots SpotsOf(const Things& things) {
  Spots spots;
  for (const auto* each : things) {
    spots.emplace(each->object().position().x, each->object().position().z);
  }
  return spots;
}

// Equal pairs are neighbours in a sorted multiset, so a search for adjacent equals finds every
// kind of repeat. An empty set counts as all different, which is why the callers also check the
// number of things.
bool AreAllDifferent(const Spots& spots) {
  return std::ranges::adjacent_find(spots) == spots.end();
}

class Waves : public ArenaWithLongFrames {
 protected:
  // Replaces the whole level table by this one row and makes its ID the current level, so the
  // update finds exactly this row. Calling it again replaces the wave instead of adding to it: the
  // first test raises three archers twice and still counts three.
  void Raise(const Level_Data& row) {
    DataManager::Instance()->SOData_Level->Level_Data_List = {row};
    battle.CurrentGameLevel = row.level_ID;
    EnemyLevelManager::Instance()->UpdateEnemyLevel();
    game.Step();
  }

  // A name without enemies gets no entry, so comparing the whole map with an expected one also
  // proves that no other card appeared.
  static std::map<std::string, int> Census() {
    std::map<std::string, int> counts;
    for (const CharacterData* enemy : Game::Enemies()) ++counts[enemy->CharacterName];
    return counts;
  }

  // Sets every cell, so a second call reopens its own cell and closes the one left open before.
  // The position must match exactly, with y at 0; a cell that matches nothing leaves all of them
  // closed.
  static void CloseEveryCellBut(Cell open) {
    for (ASartCell* cell : host::FindComponents<ASartCell>()) {
      cell->IsWalkable = cell->object().position() == Vec3(open.x, 0, open.z);
    }
  }
};

TEST_F(Waves, EachCountBringsItsOwnCardAndTheWestWaitsForLevelNine) {
  // The western counts are filled in at level 8 too, so their absence from the first census comes
  // from the level and not from zeros. Within each of the two groups the counts differ, so two
  // cards swapped inside a group would show.
  Level_Data row{.level_ID = 8,
                 .S_黄巾_长枪兵_锄头 = 1,
                 .S_黄巾_长枪兵 = 2,
                 .S_黄巾_弓兵 = 3,
                 .S_黄巾_投石兵 = 4,
                 .S_黄巾_盾兵 = 5,
                 .S_西凉_长枪兵 = 6,
                 .S_西凉_弓兵 = 5,
                 .S_西凉_死士 = 4,
                 .S_西凉_盾兵 = 3,
                 .S_西凉_投石兵 = 2,
                 .BOSS张角 = 6,
                 .BOSS董卓 = 1};
  std::map<std::string, int> expected{{"黄巾_长枪兵_锄头", 1}, {"黄巾_长枪兵", 2}, {"黄巾_弓兵", 3},
                                      {"黄巾_投石兵", 4},      {"黄巾_盾兵", 5},   {"BOSS张角", 6}};
  Raise(row);
  EXPECT_EQ(Census(), expected);

  row.level_ID = 9;
  // The six entries of level 8 stay in the map, because level 9 adds the western troops to the
  // earlier ones and does not replace them.
  expected.insert({{"西凉_长枪兵", 6},
                   {"西凉_弓兵", 5},
                   {"西凉_死士", 4},
                   {"西凉_盾兵", 3},
                   {"西凉_投石兵", 2},
                   {"BOSS董卓", 1}});
  Raise(row);
  EXPECT_EQ(Census(), expected);
}

TEST_F(Waves, OneCardFillsTheEnemyHalfAtMost) {
  Raise({.level_ID = 1, .S_黄巾_弓兵 = 100});

  // Of 100 archers asked for, 32 find a place, one to a cell, with x at 4 or more. The rest are
  // dropped with a warning.
  const Spots spots = SpotsOf(Game::Enemies());
  EXPECT_THAT(spots, SizeIs(32));
  EXPECT_THAT(spots, Each(Pair(testing::Ge(4), testing::_)));
  EXPECT_TRUE(AreAllDifferent(spots));
  EXPECT_THAT(game.TakeWarnings(), Contains("网格数量不足，无法生成所有资源！"));
}

TEST_F(Waves, ClosedCellsStayEmptyUnlessAllAreClosed) {
  const Level_Data row{.level_ID = 1, .S_黄巾_弓兵 = 3, .S_黄巾_盾兵 = 2};
  // Three and two are asked for, yet just two enemies come, both on the open cell. Each card fills
  // the free cells on its own account, so one card does not use up a cell for the next.
  CloseEveryCellBut({6, 2});
  Raise(row);
  EXPECT_THAT(SpotsOf(Game::Enemies()), ElementsAre(Pair(6, 2), Pair(6, 2)));

  // The cell (1, 1) lies outside the enemy half, so every cell an enemy could use is now closed.
  // The closing is then ignored and all five come, still with x at 4 or more.
  CloseEveryCellBut({1, 1});
  Raise(row);
  EXPECT_THAT(Game::Enemies(), SizeIs(5));
  EXPECT_THAT(SpotsOf(Game::Enemies()), Each(Pair(testing::Ge(4), testing::_)));
}

TEST_F(Waves, EveryFourLevelsRaiseTheRankAndTheSquadGrowsToFive) {
  struct Case {
    int level, rank;
    std::size_t figures;
  };
  // The rank is 1 + (level - 1) / 4 in whole numbers: level 4 gives 1, level 5 gives 2 and level
  // 16 gives 4. The figures are the rank plus 2, capped at 5, so ranks 3 and 4 look alike.
  for (const Case& each :
       {Case{4, 1, 3}, {5, 2, 4}, {8, 2, 4}, {9, 3, 5}, {13, 4, 5}, {16, 4, 5}}) {
    SCOPED_TRACE(each.level);
    Raise({.level_ID = each.level, .S_黄巾_弓兵 = 1});

    CharacterData& enemy = *Game::Enemies().at(0);
    EXPECT_EQ(enemy.Card().CurrentLevel, each.rank);
    EXPECT_EQ(std::ranges::count_if(enemy.Modle->children(), &host::Object::active), each.figures);
  }
}

using Ground = ArenaWithLongFrames;

TEST_F(Ground, EachLevelHasSixNewTilesOnDifferentCellsOfTheField) {
  // Placement is random, so it is repeated for 30 levels. The step lets the tiles of the level
  // before disappear; without it they could be counted with the new ones.
  for (int level = 0; level < 30; ++level) {
    board.UpdateRandomResources();
    game.Step();

    const auto tiles = host::FindComponents<RandomResourcesController>();
    std::map<Tile_Type, int> kinds;
    for (const auto* tile : tiles) ++kinds[tile->tileType];
    ASSERT_THAT(kinds, UnorderedElementsAre(Pair(Tile_Type::Forest, 2), Pair(Tile_Type::Camp, 3),
                                            Pair(Tile_Type::Vilage, 1)));
    // An x of 0 or more keeps tiles off the bench, which lies at x = -2.
    ASSERT_THAT(SpotsOf(tiles), Each(Pair(testing::Ge(0), testing::_)));
    ASSERT_TRUE(AreAllDifferent(SpotsOf(tiles)));
  }
}

TEST_F(Ground, TheRiverWetsOnlyInAFightAndNeverOnATile) {
  const auto& line =
      host::FindComponents<RiverController>().at(0)->object().At<host::LineRenderer>("Line");
  // Copied on purpose: `line` is a reference to the live renderer, and the last check compares its
  // later points with these.
  const std::vector<Vec3> course = line.points;
  // The points are local to the line's object, so they must be converted before a unit can be put
  // there.
  const Vec3 water = line.object().ToWorld(course.at(30));
  CharacterData& unit = Dummy({5, 5});
  // Moves the unit and runs its tile check by hand, so no frame has to pass between the move and
  // the answer.
  const auto ground_at = [&unit](Vec3 place) {
    unit.object().SetPosition(place);
    unit.Check_On_Tile();
    return unit.Cur_On_Tile;
  };
  EXPECT_NEAR(water.y, 0, 1e-4);
  EXPECT_EQ(ground_at(water), Tile_Type::Null);

  game.StartFight();
  EXPECT_EQ(ground_at(water), Tile_Type::Stream);
  EXPECT_EQ(ground_at(water + Vec3(0, 0, 3)), Tile_Type::Null);

  board.UpdateRandomResources();
  // Any tile will do, because the expectation is read from the tile itself. Put on the water
  // during a fight, it takes precedence over the stream.
  RandomResourcesController& tile = *host::FindComponents<RandomResourcesController>().at(0);
  tile.object().SetPosition(water);
  EXPECT_EQ(ground_at(water), tile.tileType);

  battle.Skip_Game_state();
  ASSERT_TRUE(game.AwaitPreparation());
  EXPECT_NE(line.points, course);
}

TEST_F(Ground, AWandererWalksToItsPointAndTremblesThere) {
  host::Object& wanderer = host::CreateObject("Wanderer");
  // The target is read right after the component is added, so it must already be chosen by then.
  // Starting 2 units away and arriving in about 4 seconds means a mean pace of roughly half a unit
  // a second.
  const Vec3 point = wanderer.Add<RandomWander>().targetPoint;
  wanderer.local_position = point + Vec3(2, 0, 0);
  const auto distance = [&] { return host::Distance(wanderer.position(), point); };

  EXPECT_NEAR(SecondsUntil([&] { return distance() < 0.1f; }), 4, 0.25);
  const Vec3 arrival = wanderer.position();
  // For 5 seconds it stays within 0.15 of the point, yet its position is no longer the one it
  // arrived at: it moves without leaving.
  EXPECT_FALSE(game.WaitUntil([&] { return distance() > 0.15f; }, 5));
  EXPECT_NE(wanderer.position(), arrival);
}

class Placement : public ArenaWithLongFrames {
 protected:
  // All that the player notices of offering a card to a cell.
  struct Answer {
    int heroes_added = 0;
    int paid = 0;
    std::vector<std::string> notices;  // The sounds, then the warnings.

    bool operator==(const Answer&) const = default;
    // GoogleTest finds this function by argument lookup and uses it to print both answers when a
    // comparison fails.
    friend void PrintTo(const Answer& answer, std::ostream* out) {
      *out << answer.heroes_added << " added, " << answer.paid << " paid, "
           << testing::PrintToString(answer.notices);
    }
  };

  struct Widget : ShopCard {
    bool sold = false;
    void UseCard_InGame() override { sold = true; }
  };

  // Gives the player exactly `coins`, so what is missing afterwards is the price paid. The two
  // listeners are created first and live for one call, so they count the warnings of this offer
  // alone. Whatever the outcome, the tap must use up the selection.
  Answer Offer(std::string_view card, Cell cell, int coins) {
    const Heard<VeskEGamePlay::ReadyState_Card_金币不够> poor;
    const Heard<VeskEGamePlay::ReadyState_Card_超出人口> crowded;
    const auto heroes = std::ssize(Game::Heroes());
    board.CurrentCion = coins;
    auto& widget = host::CreateObject("Card").Add<Widget>();
    board.SetData_Select(card, 0, {}, &widget);
    // Called to throw away sounds made so far, so that the answer holds just those of the tap.
    game.TakeSounds();
    game.TapCell(cell);
    EXPECT_FALSE(board.HasSelection());
    // The card is used up exactly when coins were spent. This holds for cards that cost at least
    // one coin; a free one would be sold without the purse shrinking.
    EXPECT_EQ(widget.sold, board.CurrentCion < coins);

    Answer answer{static_cast<int>(std::ssize(Game::Heroes()) - heroes), coins - board.CurrentCion,
                  game.TakeSounds()};
    answer.notices.insert(answer.notices.end(), poor.count, "too few coins");
    answer.notices.insert(answer.notices.end(), crowded.count, "no room");
    return answer;
  }
};

TEST_F(Placement, CoinsAreCheckedFirstThenTheSideAndTheKindOfCard) {
  // The price stays 3 in the offers below, so this row value is not what the board charges.
  Game::Row("关羽").SummonsCost = 99;
  const Answer poor{0, 0, {"冻结", "too few coins"}};
  const Answer misplaced{0, 0, {"购买失败"}};

  // With 1 coin the troop priced 2 is refused for money. The hero priced 3 gets the same answer
  // with 2 coins even on the enemy side, and is told of the wrong side only once 3 coins are
  // there.
  EXPECT_EQ(Offer("盾兵", {0, 0}, 1), poor);
  EXPECT_EQ(Offer("关羽", {0, 0}, 2), poor);
  EXPECT_EQ(Offer("关羽", {4, 0}, 2), poor);
  EXPECT_EQ(Offer("关羽", {4, 0}, 3), misplaced);
  EXPECT_EQ(Offer("拒马", {0, 0}, 3), misplaced);
  EXPECT_EQ(Offer("盾兵", {0, 0}, 2), (Answer{1, 2, {"购买", "摆放"}}));
  EXPECT_EQ(Offer("关羽", {3, 7}, 3), (Answer{1, 3, {"购买", "摆放"}}));
}

TEST_F(Placement, AHeroWhoseCardNamesNoSkeletonIsToldAsAnErrorAndNotAsAFaultOfAFile) {
  Game::Row("关羽").SpineSkeletonDataAsset = {};

  Hero("关羽", {0, 0});

  EXPECT_THAT(game.TakeNotices(), IsEmpty());
  EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("加载骨骼数据资源失败")));
}

TEST_F(Placement, TheStoreLevelCapsTheFieldAndTheBenchTakesEightMore) {
  int fielded = 0;
  // Fills columns of four: with 5 fielded the next cell is (1, 1). The division is done on whole
  // numbers before the cast, and `fielded` is captured by reference, so each call sees the current
  // count.
  const auto free_cell = [&] {
    return Cell{static_cast<float>(fielded / 4), static_cast<float>(fielded % 4)};
  };
  // The count carries over from level to level: four troops at level 1, two more at 2, two more at
  // 3 and none at 4, where the cap stays 8. One further offer at each level must be turned down
  // without a sound or a charge.
  for (const auto& [store_level, cap] : {std::pair(1, 4), {2, 6}, {3, 8}, {4, 8}}) {
    battle.CurrentStoreLevel = store_level;
    for (; fielded < cap; ++fielded) ASSERT_EQ(Offer("盾兵", free_cell(), 9).heroes_added, 1);
    EXPECT_EQ(Offer("盾兵", free_cell(), 9), (Answer{0, 0, {"no room"}})) << store_level;
  }

  for (int seat = 0; seat < kBenchSize; ++seat) {
    EXPECT_EQ(Offer("盾兵", {-2, static_cast<float>(seat)}, 9).heroes_added, 1);
  }
}

TEST_F(Placement, OnlyAPropGoesOntoAHeroAndOnlyWithTheCoinsForIt) {
  const CharacterData& hero = Hero("关羽", {1, 1});

  // Coins suffice, but a troop on an occupied cell is refused in silence: no sound, no warning, no
  // charge.
  EXPECT_EQ(Offer("盾兵", {1, 1}, 9), Answer{});
  EXPECT_EQ(Offer("拒马", {1, 1}, 2), (Answer{0, 0, {"冻结", "too few coins"}}));
  EXPECT_FALSE(hero.HoldsAnyProp());

  // The prop is paid for and adds no hero; it shows as an active child on the hero who holds it.
  EXPECT_EQ(Offer("拒马", {1, 1}, 3), (Answer{0, 3, {"购买", "摆放"}}));
  EXPECT_TRUE(hero.prop_拒马->active());
}

TEST_F(Placement, TheRangeShowsAsEachPreparationBeginsAndWhileAHeroIsHeld) {
  const host::Object& range = board.object().At("Plance_Range");
  Hero("关羽", {1, 1});
  Dummy({5, 1});

  game.Press(Game::PointOf({1, 1}));
  game.Step();
  EXPECT_TRUE(range.active());
  game.Release();
  game.Step();
  EXPECT_FALSE(range.active());

  battle.Skip_Game_state();
  ASSERT_TRUE(game.AwaitPreparation());
  EXPECT_TRUE(range.active());
  game.StartFight();
  EXPECT_FALSE(range.active());
}

TEST_F(Placement, RemoveModePlacesNobody) {
  Hero("关羽", {1, 1});
  board.SetData_Remove();
  game.TapCell({2, 2});

  EXPECT_THAT(Game::Heroes(), SizeIs(1));
  EXPECT_FALSE(board.HasSelection());
}

using Pressing = ArenaWithLongFrames;

TEST_F(Pressing, PicksUpOnlyHeroesAndOnlyInThePreparation) {
  Enemy("黄巾_盾兵", {5, 5});
  Hero("关羽", {1, 1});
  const Heard<VeskEGamePlay::ReadyState_HeroUp> pickedUp;

  // The enemy is pressed during the preparation and the hero during the fight, so each press
  // breaks just one of the two conditions.
  game.Press(Game::PointOf({5, 5}));
  game.Release();
  game.StartFight();
  game.Press(Game::PointOf({1, 1}));
  game.Release();

  EXPECT_EQ(pickedUp.count, 0);
  EXPECT_FALSE(battle.CurrentSelectMoveingHero);
}

using Merging = ArenaWithLongFrames;

TEST_F(Merging, HealsStrengthensHandsOverPropsAndRaisesTheCardForGood) {
  CharacterData& keeper = Hero("关羽", {1, 1});
  CharacterData& absorbed = Hero("关羽", {2, 3});
  keeper.SetBuffData_道具("拒马");
  keeper.HitDamageCalcukate(400);
  absorbed.SetBuffData_道具("木流牛马");
  // A level 3 hero is taken in by one still at level 1, which ends at level 4, the top.
  absorbed.Card().CurrentLevel = 3;

  game.DragHero({2, 3}, {1, 1});

  ASSERT_THAT(Game::Heroes(), ElementsAre(&keeper));
  EXPECT_EQ(keeper.Card().CurrentLevel, 4);
  EXPECT_EQ(keeper.Card().Attack, 11);
  EXPECT_EQ(keeper.Card().ActiveSkillAttack, 1);
  EXPECT_EQ(Health(keeper), 1005);
  EXPECT_EQ(keeper.MyImageHeath->fill(), 1);
  EXPECT_EQ(keeper._levelText->text, "4");
  EXPECT_TRUE(keeper.Have_拒马 && keeper.Have_木流牛马);
  EXPECT_EQ(EffectsShown("升级"), 1);
  // The newcomer also starts with 1005 health although its own level is 1, as checked at the end.
  // The gain in health therefore belongs to the card, while the level belongs to the single hero.
  CharacterData& late = game.Place("关羽", {0, 0});
  EXPECT_EQ(Health(late), 1005);

  // At the top level it takes nobody in, and both go back.
  game.DragHero({0, 0}, {1, 1});
  EXPECT_THAT(Game::Heroes(), UnorderedElementsAre(&keeper, &late));
  EXPECT_EQ(keeper.Card().CurrentLevel, 4);
  EXPECT_EQ(late.Card().CurrentLevel, 1);
}

TEST_F(Merging, AddsAFigureToASquad) {
  CharacterData& squad = Hero("弓兵", {1, 1});
  Hero("弓兵", {2, 3});

  game.DragHero({2, 3}, {1, 1});

  // A squad at its first level shows three figures, and one merge adds the fourth.
  EXPECT_EQ(std::ranges::count_if(squad.Modle->children(), &host::Object::active), 4);
  EXPECT_EQ(squad.Card().ActiveSkillAttack, 0) << "a soldier has no skill to strengthen";
}

TEST_F(Merging, NobodyIsMergedIntoTheDead) {
  CharacterData& fallen = Hero("关羽", {1, 1});
  // A handle, because a merge would destroy this hero: the handle then turns false where a
  // reference would dangle.
  const host::Handle<CharacterData> living = &Hero("关羽", {2, 3});
  // The drag is split into press, move and release so that the target can die while the hero is
  // held above it.
  game.Press(Game::PointOf({2, 3}));
  game.MoveTo(Game::PointOf({1, 1}));
  // As one who falls just before the preparation is announced.
  Kill(fallen);
  fallen.Controller->ChangeState(CharacterStateType::Ready);
  game.Release();
  game.Wait(2);

  ASSERT_TRUE(living);
  EXPECT_THAT(Game::Heroes(), ElementsAre(living.get()));
}

}  // namespace
