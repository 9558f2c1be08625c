// Everything a player does on the board, through the pointer alone, with each kind of hand.
#include <gmock/gmock.h>

#include <set>

#include "battle/board/placement_grid_cel_controller.h"
#include "battle/states/character_controller.h"
#include "core/messages.h"
#include "host/random.h"
#include "hud_view.h"
#include "ui/hud/card_information.h"

namespace {

using namespace hud;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr Cell kBench{-2, 3};
constexpr host::Vec2 kSky{640, 110};

// Each hero as "name level (x,z)", with its exact place: one between two cells shows.
std::vector<std::string> Army() {
  std::vector<std::string> army;
  for (CharacterData* hero : Game::Heroes()) {
    army.push_back(host::Format("{} {} ({:g},{:g})", hero->CharacterName, hero->Card().CurrentLevel,
                                hero->position().x, hero->position().z));
  }
  return army;
}

// Runs each test once for every hand, with a new game in preparation each time. Tests have to hold
// for slow and quick gestures alike, so they let panels settle before they look at them.
class Gestures : public testing::TestWithParam<Hand> {
 protected:
  void Settle() { game.Wait(kSlideSeconds); }

  // Puts the card first in the shop, and taps it.
  void Select(std::string_view card) {
    // The shop may still be sliding back, and the click below goes to where the offer is at that
    // moment.
    Settle();
    host::Object& offer = Game::Widget(kOffers).child(0);
    // The offer may have been switched off by an earlier purchase, so it is switched on before it
    // gets the wanted card.
    offer.SetActive(true);
    offer.Get<CardInformation>().InitializeCardData(Game::Row(card), 1);
    game.Click(offer);
  }

  void FillField() {
    // Four heroes are the limit of the population here, so the field is full afterwards.
    for (const float z : {0.f, 1.f, 2.f, 3.f}) game.Place("盾兵", {0, z});
  }

  // Long enough for the details and the sell zone to slide in.
  void Hold(Cell cell) {
    game.Press(Game::PointOf(cell));
    Settle();
  }

  // Ends a gesture that Hold() has begun, so the button has to be down already.
  void DropOn(std::string_view widget) {
    if (GetParam().quick) {
      game.Tap(CentreOf(widget));  // With the button down already, it moves and lets go at once.
    } else {
      game.MoveTo(CentreOf(widget));
      game.Release();
    }
  }

  Game game = Game::InPreparation({.hand = GetParam()});
};

INSTANTIATE_TEST_SUITE_P(, Gestures,
                         testing::Values(Hand{false, false}, Hand{false, true}, Hand{true, false},
                                         Hand{true, true}),
                         [](const testing::TestParamInfo<Hand>& hand) {
                           // The fields of Hand are finger and then quick, so Hand{true, false}
                           // gives "SlowFinger".
                           return std::string(hand.param.quick ? "Quick" : "Slow") +
                                  (hand.param.finger ? "Finger" : "Mouse");
                         });

TEST_P(Gestures, ACardIsShownThenPlacedAndPaidFor) {
  Select("关羽");
  Settle();
  EXPECT_TRUE(InView(kDetails));
  EXPECT_FALSE(InView(kShop));
  EXPECT_EQ(TextAt("P_详细信息/Text_名字"), "关羽");

  game.TapCell({2, 0});
  Settle();

  EXPECT_THAT(Army(), ElementsAre("关羽 1 (2,0)"));
  // 关羽 costs 3 of the 15 coins at the start.
  EXPECT_EQ(Coins(), "X 12");
  EXPECT_EQ(Population(), "人口(1/4)");
  EXPECT_EQ(Offers().size(), 2u);
  EXPECT_TRUE(InView(kShop));
  EXPECT_FALSE(InView(kDetails) || InView(kSellZone));
}

TEST_P(Gestures, ATapAnywhereButOnAnOwnCellCancelsTheCard) {
  const host::Vec2 details{1046, 300};
  const host::Vec2 sell_zone{1046, 660};
  // The last point is a cell in column 4, the first one beyond the heroes' own side.
  for (const host::Vec2 point : {kSky, details, sell_zone, Game::PointOf({4, 0})}) {
    Select("关羽");
    Settle();
    game.Tap(point);
    Settle();
    EXPECT_TRUE(InView(kShop));

    // This cell is free and on the own side, so a card that was still selected would be placed and
    // paid for here.
    game.TapCell({1, 1});
    EXPECT_THAT(Army(), IsEmpty());
    EXPECT_EQ(Coins(), "X 15");
  }
}

TEST_P(Gestures, ARefusedCardShowsItsWarningForAMoment) {
  FillField();
  Select("关羽");
  game.TapCell({2, 2});
  Settle();
  EXPECT_TRUE(InView("P_超出人口"));
  EXPECT_FALSE(InView("P_金币不够"));
  game.Wait(0.9f);  // Back one second after the refusal, in a fifth of a second.
  EXPECT_FALSE(InView("P_超出人口"));

  // Two coins are one short of the price. The card goes to the bench, where the full field does
  // not matter, so money is the only thing in its way.
  Game::Board().CurrentCion = 2;
  Select("关羽");
  game.TapCell(kBench);
  Settle();
  EXPECT_TRUE(InView("P_金币不够"));
  EXPECT_FALSE(InView("P_超出人口"));
  EXPECT_EQ(Army().size(), 4u);
}

TEST_P(Gestures, AHeroIsDraggedBetweenFieldAndBench) {
  game.Place("关羽", {1, 1});

  game.DragHero({1, 1}, kBench);
  game.Step();
  EXPECT_THAT(Army(), ElementsAre("关羽 1 (-2,3)"));
  // Heroes on the bench do not count towards the population.
  EXPECT_EQ(Population(), "人口(0/4)");

  game.DragHero(kBench, {3, 7});
  game.Step();
  EXPECT_THAT(Army(), ElementsAre("关羽 1 (3,7)"));
  EXPECT_EQ(Population(), "人口(1/4)");
}

TEST_P(Gestures, AFullFieldIsRearrangedButTakesNobodyFromTheBench) {
  FillField();
  game.Place("关羽", kBench);

  // A move within the field keeps the count at 4, but the hero from the bench would make it 5 and
  // has to go back.
  game.DragHero({0, 0}, {3, 5});
  game.DragHero(kBench, {2, 2});
  game.Step();

  EXPECT_THAT(Army(), testing::IsSupersetOf({"盾兵 1 (3,5)", "关羽 1 (-2,3)"}));
  EXPECT_EQ(Population(), "人口(4/4)");
}

TEST_P(Gestures, TwoOfACardMergeOnceWhereverOnTheCellTheDropFalls) {
  // The cell at (2,3) reaches from 1.5 to 2.5 and from 2.5 to 3.5, so the other four points lie
  // just inside its corners.
  for (const Cell drop :
       {Cell{2, 3}, {1.55f, 2.55f}, {2.45f, 2.55f}, {1.55f, 3.45f}, {2.45f, 3.45f}}) {
    // The older of the two steps first, so each has to be the dragged one.
    for (const bool drag_older : {true, false}) {
      SCOPED_TRACE(host::Format("at ({},{}), older dragged: {}", drop.x, drop.z, drag_older));
      // The drag always starts at (0,6), so the order of placing decides whether the older or the
      // newer hero is dragged.
      game.Place("关羽", drag_older ? Cell{0, 6} : Cell{2, 3});
      game.Place("关羽", drag_older ? Cell{2, 3} : Cell{0, 6});

      game.DragHero({0, 6}, drop);
      game.Step();

      // Two heroes of level 1 leave one of level 2. It stands exactly on the cell, even when the
      // drop fell on a corner.
      ASSERT_THAT(Army(), ElementsAre("关羽 2 (2,3)"));
      EXPECT_EQ(Population(), "人口(1/4)");
      // Empties the field for the next round, which would otherwise find a hero of level 2 on the
      // target cell.
      host::Destroy(Game::Heroes()[0]->object());
      game.Step();
    }
  }
}

TEST_P(Gestures, ABenchedHeroMergesIntoAFullField) {
  FillField();
  game.Place("盾兵", kBench);

  // The merge adds nobody to the field, so a full population does not forbid it.
  game.DragHero(kBench, {0, 2});
  game.Step();

  EXPECT_THAT(Army(),
              UnorderedElementsAre("盾兵 1 (0,0)", "盾兵 1 (0,1)", "盾兵 2 (0,2)", "盾兵 1 (0,3)"));
}

TEST_P(Gestures, ADropWhereAHeroCannotStandSendsEveryoneBack) {
  game.Place("关羽", {1, 1});
  game.Place("张飞", {2, 3});

  // The two heroes are of different cards and cannot merge. Column 4 is past the own side, and
  // column -1 is the gap between the bench at -2 and the field from 0.
  const Cell other_hero{2, 3}, its_corner{2.45f, 2.55f}, enemy_side{4, 1}, lane{-1, 1},
      sky{1, 8.2f};
  for (const Cell drop : {other_hero, its_corner, enemy_side, lane, sky}) {
    game.DragHero({1, 1}, drop);
    game.Step();
    EXPECT_THAT(Army(), ElementsAre("关羽 1 (1,1)", "张飞 1 (2,3)")) << drop.x << "," << drop.z;
  }
}

TEST_P(Gestures, ADropOnAResourceTileSendsTheHeroBack) {
  game.Place("关羽", kBench);
  std::vector<host::Vec3> tiles;
  // The tiles fall at random, so they are dealt again until at least one lies on the heroes' side.
  while (tiles.empty()) {
    Game::Board().UpdateRandomResources();
    game.Step(2);
    for (const auto* tile : host::FindComponents<RandomResourcesController>()) {
      if (tile->object().position().x < kHeroSideMaxX) tiles.push_back(tile->object().position());
    }
  }

  // 0.45 from the centre is still within the half cell of 0.5, so both drops fall on the tile's
  // own cell.
  for (const float off_centre : {0.f, 0.45f}) {
    game.DragHero(kBench, {tiles[0].x - off_centre, tiles[0].z + off_centre});
    game.Step();
    EXPECT_THAT(Army(), ElementsAre("关羽 1 (-2,3)"));
  }
}

TEST_P(Gestures, AHeroCarriesTheFirstPropThatIsTappedOntoIt) {
  const CharacterData& hero = game.Place("关羽", {1, 1});

  for (const std::string_view prop : {"赤兔马", "青囊书"}) {
    Select(prop);
    game.TapCell({1, 1});
  }
  Settle();

  EXPECT_TRUE(hero.Have_赤兔马);
  EXPECT_FALSE(hero.Have_青囊书);
  // Only the first prop has been paid for: 15 less 3 leaves 12, and the refused one costs nothing.
  EXPECT_EQ(Coins(), "X 12");
  EXPECT_THAT(Army(), ElementsAre("关羽 1 (1,1)"));
  EXPECT_TRUE(InView(kShop));
}

TEST_P(Gestures, AHeroDroppedOnTheSellZoneIsRefunded) {
  const struct {
    // 关羽 brings back 3 coins, and the prop that it carries adds 2 more.
    std::string_view card, prop, coins;
  } kSales[] = {{"弓兵", "", "X 2"}, {"关羽", "", "X 3"}, {"关羽", "木流牛马", "X 5"}};

  for (const auto& [card, prop, coins] : kSales) {
    CharacterData& hero = game.Place(card, {1, 1});
    if (!prop.empty()) hero.SetBuffData_道具(prop);
    // With an empty purse, the coins shown after the sale are the refund alone.
    Game::Board().CurrentCion = 0;

    Hold({1, 1});
    // Drops the sounds made so far, so that only those of the sale are compared below.
    game.TakeSounds();
    DropOn(kSellZone);
    game.Step();

    EXPECT_THAT(Army(), IsEmpty());
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Population(), "人口(0/4)");
    EXPECT_THAT(game.TakeSounds(), ElementsAre("出售"));
  }
}

TEST_P(Gestures, AHeroCarriedOverTheSellZoneAndBackIsKept) {
  game.Place("关羽", {1, 1});

  Hold({1, 1});
  // Passing over the zone must not sell. What counts is where the hero is let go.
  game.MoveTo(CentreOf(kSellZone));
  game.MoveTo(Game::PointOf({2, 2}));
  game.Release();
  game.Step();

  EXPECT_THAT(Army(), ElementsAre("关羽 1 (2,2)"));
  EXPECT_EQ(Coins(), "X 15");
}

TEST_P(Gestures, TheSellZoneLightsUpOnlyWhileAHeldHeroIsOverIt) {
  const auto lit = [this] { return IsDrawn(game, "Art/HUD/sell_lit"); };
  game.Place("关羽", {1, 1});

  Hold({1, 1});
  EXPECT_FALSE(lit());
  game.MoveTo(CentreOf(kSellZone));
  EXPECT_TRUE(lit());
  game.MoveTo(Game::PointOf({2, 2}));
  EXPECT_FALSE(lit());
  game.MoveTo(CentreOf(kSellZone));
  EXPECT_TRUE(lit());
  // Letting go here sells the hero, and the light has to go out with it.
  game.Release();
  EXPECT_FALSE(lit());
  ASSERT_THAT(Army(), IsEmpty());

  // A card over it is only put back.
  Select("关羽");
  Settle();
  game.MoveTo(CentreOf(kSellZone));
  EXPECT_FALSE(lit());
}

TEST_P(Gestures, ATapOnTheSellZoneSellsNobodyWhoWasLetGo) {
  game.Place("关羽", {1, 1});
  // The hero is let go over nothing and returns to its cell. The board must not go on taking it
  // for the held one when the sell zone is tapped below.
  game.Drag(Game::PointOf({1, 1}), kSky);

  Select("弓兵");
  Settle();
  game.Click(kSellZone);
  game.Step();

  EXPECT_THAT(Army(), ElementsAre("关羽 1 (1,1)"));
  // The full purse also shows that the selected card was not bought by the tap.
  EXPECT_EQ(Coins(), "X 15");
}

TEST_P(Gestures, AHeroLetGoOverAPanelReturnsAndMergesWithNobody) {
  FillField();
  game.Place("盾兵", kBench);

  Hold(kBench);
  // A 盾兵 of the same level stands on this cell, and a release here would merge the two. The hero
  // is carried on to the panel, so having passed over a partner must not count.
  game.MoveTo(Game::PointOf({0, 2}));
  DropOn(kDetails);
  game.Step();

  EXPECT_THAT(Army(), Contains("盾兵 1 (-2,3)"));
  EXPECT_EQ(Army().size(), 5u);
  EXPECT_EQ(Population(), "人口(4/4)");
}

TEST_P(Gestures, HeroesIgnorePressesWhileTheResultIsShown) {
  CharacterData& survivor = game.Place("关羽", {1, 1});
  game.Place("张飞", kBench);
  Settle();
  game.Click(kStart);
  game.Wait(1);
  // Without enemies the fight is decided, but the next preparation has not begun. The presses
  // below fall into this gap.
  game.ClearField();
  ASSERT_TRUE(Game::Battle().IsInStart);

  // The survivor may have walked during the fight, so the tap goes to where it stands now and not
  // to its cell.
  game.Tap(Game::PointOf({survivor.position().x, survivor.position().z}));
  game.DragHero(kBench, {2, 2});
  ASSERT_TRUE(game.AwaitPreparation());

  EXPECT_THAT(Army(), ElementsAre("关羽 1 (1,1)", "张飞 1 (-2,3)"));
}

TEST_P(Gestures, NothingIsPickedUpBehindAPanel) {
  const CharacterData& hero = game.Place("关羽", {0, 0});
  const auto expect_untouchable = [&](std::string_view panel) {
    ASSERT_TRUE(InView(panel));
    // Looks at the drag flag while the button is still down, since a hero that was picked up and
    // sent back would leave the army unchanged. The drag that follows ends on a free cell, where
    // it would succeed without the panel.
    game.Press(Game::PointOf({0, 0}));
    EXPECT_FALSE(hero.Controller->IsMouseDrag) << panel;
    game.Release();
    game.DragHero({0, 0}, {0, 7});
    EXPECT_THAT(Army(), ElementsAre("关羽 1 (0,0)")) << panel;
  };

  game.Click(kPause);
  expect_untouchable("Paue");
  // Sends the message directly, which brings up the panel without a fight having to be won.
  VeskEGameManager::ChangeToWinState::SendEventMessage();
  expect_untouchable("Win");
  VeskEGameManager::ChangeToOverState::SendEventMessage();
  expect_untouchable("Lose");
}

TEST_P(Gestures, AHeldHeroShowsItsOwnCardAndNoExperienceAtTheTopLevel) {
  // Raised by hand to one below the top, so that a single merge reaches level 4.
  game.Place("关羽", {1, 1}).Card().CurrentLevel = 3;
  game.Place("关羽", {2, 2});
  Hold({1, 1});
  EXPECT_EQ(TextAt("Text/Text_经验"), "距离升级所需经验：4");
  game.MoveTo(Game::PointOf({2, 2}));
  game.Release();
  game.Step();

  Hold({2, 2});

  EXPECT_EQ(TextAt("Text/Text_等级"), "等级：4");
  EXPECT_EQ(TextAt("Text/Text_经验"), "距离升级所需经验：0");
  // The merge adds 1 to the attack of this hero's own card, while the row in the table keeps the
  // base value.
  EXPECT_EQ(TextAt("Text/Text_攻击"), host::Format("攻击力：{:g}", Game::Row("关羽").Attack + 1));
}

TEST_P(Gestures, FumblingNeverBreaksTheBoardsRules) {
  // The fixed seed repeats the same gestures in each run, so the gesture number in a failure can
  // be reached again.
  host::Random random(7);
  const auto anywhere = [&] { return host::Vec2(random.Float(0, 1280), random.Float(100, 720)); };
  // Covers the bench, the own columns 0 to 3 and the rows 0 to 2, with a margin beyond the edges.
  // So small an area makes heroes meet often, which leads to merges and refusals.
  const auto own_side = [&] {
    return Game::PointOf({random.Float(-2.6f, 3.6f), random.Float(-0.6f, 2.6f)});
  };
  // 盾兵 is listed twice to come up more often, which gives more pairs that can merge.
  constexpr std::string_view kCards[] = {"关羽", "盾兵", "盾兵", "拒马"};
  game.ClearField();

  for (int gesture = 0; gesture < 300; ++gesture) {
    // The purse changes before each gesture, so that some cards can be paid for and others not.
    Game::Board().CurrentCion = random.Int(1, 9);
    if (random.Int(0, 3) == 0) {
      Select(kCards[random.Index(std::size(kCards))]);
      game.Tap(own_side());
    } else {
      game.Drag(own_side(), random.Int(0, 4) == 0 ? anywhere() : own_side());
    }
    game.Step();

    SCOPED_TRACE(host::Format("after gesture {}", gesture));
    ASSERT_LE(CountFieldedHeroes(), 4);
    ASSERT_EQ(Population(), host::Format("人口({}/4)", CountFieldedHeroes()));
    // Whatever the gesture was, no hero may still count as held once it is over.
    ASSERT_FALSE(Game::Battle().CurrentSelectMoveingHero);
    std::set<std::pair<float, float>> taken;
    for (const CharacterData* hero : Game::Heroes()) {
      // Compared exactly: a hero that stopped between cells, or whose cell was not updated with
      // it, fails here.
      ASSERT_EQ(hero->position(), hero->LastGridCell->object().position());
      // emplace() reports false for a place that is already in the set, which means two heroes on
      // one cell.
      ASSERT_TRUE(taken.emplace(hero->position().x, hero->position().z).second)
          << testing::PrintToString(Army());
    }
  }
}

}  // namespace
