// The card shop: its odds, its prices and its reward.
#include <gmock/gmock.h>

#include <set>

#include "core/data_manager.h"
#include "host/image.h"
#include "hud_view.h"
#include "publisher/adss.h"

namespace {

using namespace hud;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class CardShop : public testing::Test {
 protected:
  // Sounds from before are dropped first and one frame runs after the click, so the result belongs
  // to this button alone.
  std::vector<std::string> SoundsOfClicking(std::string_view button) {
    game.TakeSounds();
    game.Click(button);
    game.Step();
    return game.TakeSounds();
  }

  // Stands in for the platform reporting a watched advertisement: the callback is addressed to the
  // ADSS object by name. The steps give it time to be delivered and paid out.
  void GrantReward() {
    host::bridge::PostCallback(ADSS::Ins().object().name, "RVCallBack");
    game.Step(2);
  }

  // Must stay declared before coins, as members are initialised in this order and coins refers
  // into this game's board.
  Game game = Game::InPreparation({.hand = {.quick = true}});
  int& coins = Game::Board().CurrentCion;
};

// Heroes take what soldiers and props leave, 0.3 at level 1. The shares come from 200 rows, so
// level 1 rests on 600 offers and may miss by 0.06, or 36 cards.
TEST_F(CardShop, EachStoreLevelHasItsOwnOdds) {
  constexpr int kRows = 200;
  const struct {
    int level;
    std::size_t offers;
    double soldiers, props;
  } kOdds[] = {{1, 3, 0.6, 0.1}, {2, 4, 0.4, 0.1}, {3, 5, 0.2, 0.2}, {4, 6, 0.2, 0.2}};
  game.ClearField();
  std::set<std::string> ever_seen;

  for (const auto& odds : kOdds) {
    SCOPED_TRACE(odds.level);
    Game::Battle().CurrentStoreLevel = odds.level;
    // One coin for each refresh of the loop.
    coins = kRows;
    std::set<std::string> seen;
    std::map<CardType_Camp, double> share;
    for (int row = 0; row < kRows; ++row) {
      game.Click(kRefresh);
      ASSERT_EQ(Offers().size(), odds.offers);
      for (const std::string& card : Offers()) {
        seen.insert(card);
        // Each offer adds an equal part, so the shares of a level sum to 1.
        share[Game::Row(card).Camp] += 1.0 / kRows / static_cast<double>(odds.offers);
      }
    }

    EXPECT_NEAR(share[CardType_Camp::兵], odds.soldiers, 0.06);
    EXPECT_NEAR(share[CardType_Camp::器], odds.props, 0.06);
    // Indexing a camp that was never drawn creates it with 0, so this is exact and needs no
    // tolerance.
    EXPECT_EQ(share[CardType_Camp::敌人], 0);
    // Holds both ways: at level 4 at least one of the two must turn up, and below it neither may.
    EXPECT_EQ(seen.contains("传国玉玺") || seen.contains("太平要术"), odds.level == 4);
    ever_seen.merge(seen);
  }
  EXPECT_EQ(ever_seen.size(), 32u) << "5 soldiers, 20 heroes and 7 props";
}

TEST_F(CardShop, AnOfferShowsItsCard) {
  const CardData& card = Game::Row(Offers().front());
  const host::Object& offer = Game::Widget(kOffers).child(0);

  EXPECT_EQ(offer.At<host::Image>("Icon").sprite, card.Icon);
  EXPECT_EQ(offer.At<host::Label>("Text/T_阵营").text, host::NameOf(card.Camp));
  EXPECT_EQ(offer.At<host::Label>("Text/T_职业").text, host::NameOf(card.Role));
  EXPECT_EQ(offer.At<host::Label>("Text/T_价格").text, card.Camp == CardType_Camp::兵 ? "2" : "3");
  EXPECT_THAT(ActiveChildren(offer.At("Image")), ElementsAre("Star"));
}

TEST_F(CardShop, ATableWithNothingToSellLeavesTheRowEmpty) {
  // The table changes after the first row was drawn, so the refresh has to replace a filled row
  // with an empty one.
  for (CardData& card : DataManager::Instance()->SOData_Card->CardDataList) {
    card.Camp = CardType_Camp::敌人;
  }
  game.Click(kRefresh);
  EXPECT_THAT(Offers(), IsEmpty());
}

TEST_F(CardShop, TheLastCoinBuysOneMoreRow) {
  coins = 1;
  EXPECT_THAT(SoundsOfClicking(kRefresh), ElementsAre("刷新"));
  const std::vector<std::string> row = Offers();

  // A refused refresh must leave the cards on offer as they were.
  EXPECT_THAT(SoundsOfClicking(kRefresh), ElementsAre("购买失败"));
  EXPECT_EQ(Offers(), row);
  EXPECT_EQ(Coins(), "X 0");
}

// Each upgrade is tried one coin short, which is silent and changes nothing, and then at the exact
// price. Reaching level 4 raises the offers to 6 but not the population limit, which stays at 8.
TEST_F(CardShop, UpgradesCostTenTwentyAndThirty) {
  const struct {
    int price;
    std::string caption, level, population;
    std::size_t offers;
    std::vector<std::string> sounds;
  } kUpgrades[] = {{10, "升级大营(花费20)", "当前等级:2", "人口(0/6)", 4, {"升级"}},
                   {20, "升级大营(花费30)", "当前等级:3", "人口(0/8)", 5, {"升级"}},
                   {30, "满级", "当前等级:4", "人口(0/8)", 6, {"升级", "购买失败"}}};

  for (const auto& upgrade : kUpgrades) {
    coins = upgrade.price - 1;
    EXPECT_THAT(SoundsOfClicking(kUpgrade), IsEmpty());
    ++coins;
    EXPECT_EQ(SoundsOfClicking(kUpgrade), upgrade.sounds);

    EXPECT_EQ(Coins(), "X 0");
    EXPECT_EQ(TextAt("B_升级/T_商店当前等级"), upgrade.caption);
    EXPECT_EQ(TextAt("B_升级/T_花费"), upgrade.level);
    EXPECT_EQ(Population(), upgrade.population);
    EXPECT_EQ(Offers().size(), upgrade.offers);
  }

  // At the top level even ample coins buy nothing, and unlike a shortage this does sound.
  coins = 99;
  EXPECT_THAT(SoundsOfClicking(kUpgrade), ElementsAre("购买失败"));
  EXPECT_EQ(Coins(), "X 99");
}

TEST_F(CardShop, OffersRefuseTapsDuringTheIntro) {
  Game::Battle().Skip_Game_state();
  // The board opens before preparation begins, and the first click has to fall in that gap.
  ASSERT_TRUE(game.WaitUntil([] { return Game::Battle().IsBoardOpen(); }));
  game.Wait(kSlideSeconds);

  game.Click("List/CardInfo(Clone)");
  EXPECT_FALSE(Game::Board().IsPlacement);

  ASSERT_TRUE(game.AwaitPreparation());
  game.Click("List/CardInfo(Clone)");
  EXPECT_TRUE(Game::Board().IsPlacement);
}

TEST_F(CardShop, EachRewardPaysFourCoinsUntilItsBattleEnds) {
  coins = 0;  // When a reward is wanted most.
  game.Click("T_当前金币/Image");
  EXPECT_THAT(game.bridge().calls, Contains("ShowAD_JL"));
  // Opening the advertisement pays nothing yet; the coins come with the callback.
  EXPECT_EQ(Coins(), "X 0");

  GrantReward();
  GrantReward();
  EXPECT_EQ(Coins(), "X 8");

  game.Click(kPause);
  game.Click("Paue/Button/Button_Restart");
  game.Step(3);
  GrantReward();
  // The new battle's own 15 coins and not 19: the late reward adds nothing.
  EXPECT_EQ(Coins(), "X 15");
}

}  // namespace
