/*
 * Builds the shop panel with its purse, offers and buttons, and separately the template of a
 * single offer. The panel holds an empty grid whose cells have the same size and gap as the
 * hollows drawn beneath it, so offers put in the grid cover the hollows. Locks, the veil and the
 * look of a full store follow conditions on the game-play manager.
 */
#include <string>

#include "battle/flow/game_play_manager.h"
#include "content/hud/pieces.h"
#include "content/seen_while.h"
#include "content/ui_kit.h"
#include "ui/hud/card_information.h"
#include "ui/hud/shop_rules.h"

namespace content::hud {
namespace {

using host::Box;
using host::Object;
using namespace kit;

constexpr int kColumns = 3;
constexpr host::Vec2 kCard{124, 176};
constexpr host::Vec2 kGap{6, 6};
// Exactly three columns and two rows of cards: 3 * 124 + 2 * 6 = 384 wide and 2 * 176 + 6 = 358
// high. Changing the card, the gap or the columns means changing this box too.
constexpr Box kOffers{24, 70, 384, 358};
constexpr host::TextStyle kPriceStyle = Bold(Centred(21));

int StoreLevel() { return GamePlayManager::Instance()->CurrentStoreLevel; }

void AddPurse(Object& store) {
  Object& texts = Group(store, "Text");
  Object& purse = Group(texts, "T_当前金币", {32, 19, 160, 48});
  Object& coin = Picture(purse, "Image", {0, 0, 48, 48}, "Art/HUD/coin").object();
  LightUnderPointer(coin.Add<host::Button>(), {kRoundRing.sprite, 5});
  host::TextStyle style = Bold(Left(28));
  Text(coin, "Text", {54, 0, 110, 48}, "", style);

  // The same style is altered for the hero count, after the coin label has been made with the
  // original values.
  style.size = 24;
  style.horizontal = host::Align::End;
  Text(texts, "Text_HeroCount", {238, 19, 158, 48}, "", style);
}

// The hollows that the offers lie in. Those that a later store level opens say so.
void AddSlots(Object& card_list) {
  // Declared outside the loop over levels, so each level adds just the slots beyond those of the
  // level before. With 3 offers at one level and 4 at the next, the latter adds slot 3 alone; an
  // equal number adds none.
  int slot = 0;
  for (int level = 1; level <= kMaxStoreLevel; ++level) {
    for (; slot < shop::TierOf(level).offers; ++slot) {
      // The remainder gives the column and the whole quotient the row. Slot 4 is in column 1 of
      // row 1, so its corner is (130, 182).
      const host::Vec2 corner = host::Vec2(slot % kColumns, slot / kColumns) * (kCard + kGap);
      Object& hollow =
          Plate(card_list, "Slot", {corner.x + 2, corner.y + 2, kCard.x - 4, kCard.y - 6},
                Material::Inset);
      // The first level's slots are open from the start and need no lock.
      if (level == 1) continue;

      Object& lock = Group(hollow, "Lock");
      // The level is captured by value, because the condition runs long after the loop variable is
      // gone.
      lock.Add<SeenWhile>([level] { return StoreLevel() < level; });
      Picture(lock, "Icon", {38, 44, 44, 44}, "Art/HUD/lock");
      Text(lock, "Text", {0, 96, hollow.size.x, 24}, host::Format("大营{}级开放", level),
           Centred(16, kFadedInk));
    }
  }
}

void AddOffers(Object& store) {
  Object& card_list = Group(store, "CardList", kOffers);
  AddSlots(card_list);
  // Stands between the hollows and the veil: children added later are drawn over earlier ones, so
  // offers hide the hollows and the veil dims the offers.
  Group(card_list, "List").Add<host::GridLayout>(kColumns, kCard, kGap);

  // Offers refuse taps during the level's intro, and should look it.
  Object& veil = Fill(card_list, "Veil", Whole(card_list), kPaper.Faded(0.6f)).object();
  veil.Add<SeenWhile>([] { return GamePlayManager::Instance()->IsInStart; });
}

void AddButtons(Object& store) {
  Object& buttons = Group(store, "Button");

  Object& refresh = TextButton(buttons, "B_刷新", {24, 432, 148, 68}, "刷新", Tone::Blue).object();
  // Makes room for the price, which starts at 92 of the button's 148.
  refresh.At("Text").local_position.x -= 20;
  Object& price = Picture(refresh, "Price", {92, 16, 32, 32}, "Art/HUD/price").object();
  Text(price, "Text", Whole(price), std::to_string(shop::kRefreshPrice), kPriceStyle);

  Object& upgrade = TextButton(buttons, "B_升级", {178, 432, 230, 68}, "", Tone::Green).object();
  // The grey captions of a full store would not read on green.
  Plate(upgrade, "Full", Whole(upgrade), Material::Lacquer).Add<SeenWhile>([] {
    return StoreLevel() >= kMaxStoreLevel;
  });
  // The button's own caption is empty; its style is borrowed so that the captions added here keep
  // the look of the button's tone.
  host::TextStyle style = upgrade.At<host::Label>("Text").style;
  style.size = 21;
  Text(upgrade, "T_商店当前等级", {0, 9, 230, 27},
       shop::UpgradeCaption(shop::TierOf(1).upgrade_price), style);
  Text(upgrade, "T_花费", {0, 35, 230, 20}, shop::LevelCaption(1), Centred(16, kPaleGold));

  Object& start =
      TextButton(buttons, "B_开始战斗", {24, 504, 384, 72}, "开始战斗", Tone::Red, 34).object();
  start.At("Text").local_position.x += 26;
  Picture(start, "Swords", {92, 11, 46, 46}, "Art/HUD/swords");
}

}  // namespace

void AddShop(Object& ready_panel) {
  Object& store = Panel(ready_panel, "P_商店", kSidePanel, Material::Paper);
  AddPurse(store);
  AddOffers(store);
  AddButtons(store);
  SlideInFromRight(store)._isStore = true;
}

void BuildOffer(Object& offer) {
  // Matches the cell size of the grid in AddOffers.
  offer.size = kCard;
  offer.Add<host::Image>();
  auto& information = offer.Add<CardInformation>();
  // The handler keeps a reference to the information component, which sits on the same object as
  // the button.
  offer.Add<host::Button>().on_click.Add(information, [&information] { information.SelectCard(); });

  Picture(offer, "Icon", {8, 26, 110, 110}, {});
  Picture(offer, "Pennant", {6, 2, 28, 72}, "Art/HUD/pennant");
  Picture(offer, "Price", {3, 136, 32, 32}, "Art/HUD/price");

  Object& texts = Group(offer, "Text");
  Text(texts, "T_阵营", {6, 4, 28, 24}, "", Outlined(19, kPaleGold));
  // One character to a line, down the pennant.
  Text(texts, "T_职业", {10, 28, 20, 36}, "", Wrapped(Centred(kSmallestText, kPaper)));
  Text(texts, "T_名字", {35, 139, 82, 26}, "", Bold(Centred(19)));
  Text(texts, "T_价格", {3, 136, 32, 32}, "", kPriceStyle);

  Object& stars = Group(offer, "Image");
  for (int i = 0; i < kMaxUnitLevel; ++i) {
    // Stars run from right to left: the first is at x 97, the next at 81. Being 18 wide at steps
    // of 16, neighbours overlap by 2. They start hidden.
    const Box box{97 - 16 * static_cast<float>(i), 8, 18, 18};
    Picture(stars, "Star", box, {}).object().SetActive(false);
  }
  // Within the gaps between the offers.
  LightUnderPointer(offer.Get<host::Button>(),
                    {kSquareRing.sprite, kGap.x / 2, kSquareRing.border});
}

}  // namespace content::hud
