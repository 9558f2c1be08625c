/*
 * Checks the menu's pages against the tables and saves they are filled from: shop, achievements,
 * maps and card instructions. As a page reads its data when a canvas is made, a test first changes
 * DataManager's tables or SaveManager's saves, then calls Rebuild, and only then opens the page.
 * Rows are reached through ListOf, and their state is read from which children are active and from
 * their labels. Rebuilding after a purchase shows that it was kept and not merely displayed.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "core/data_manager.h"
#include "core/save_manager.h"
#include "host/image.h"
#include "menu_view.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using Texts = std::vector<std::string>;

// The rows are the children of the scroll view's content. The reference lasts only until the next
// Rebuild.
host::Object& ListOf(const std::string& path) {
  return Menu::Widget(path + "/ScrollView/Viewport/Content");
}

Texts RoleTags() { return ActiveChildren(Menu::Widget("Iamge/bk/Image_角色")); }

TEST(ShopPage, ANewPlayerCanBuyAnItemAndKeepsIt) {
  Menu menu;
  menu.Open("Shop");
  menu.TakeSounds();
  const ShopItemData& item = DataManager::Instance()->SOData_Shop->ShopItems.at(0);
  EXPECT_THAT(menu.TextsOnScreen(), IsSupersetOf({item.Name, item.Description}));

  menu.Click(ListOf("ShopItemList").child(0).At("Button/Button_Buy"));

  EXPECT_THAT(menu.TakeSounds(), IsEmpty());
  // The first round looks at the canvas on which the item was bought, the second at one made
  // afterwards, which knows of the purchase only from what was kept.
  for (const char* moment : {"at once", "on a new canvas"}) {
    SCOPED_TRACE(moment);
    const host::Object& list = ListOf("ShopItemList");
    EXPECT_THAT(ActiveChildren(list.child(0).At("Button")), ElementsAre("Image_SoldOut"));
    EXPECT_THAT(ActiveChildren(list.child(1).At("Button")), ElementsAre("Button_Buy"));
    menu.Rebuild();
  }
}

TEST(ShopPage, OnlyASavedItemThatTheCoinsReachIsSold) {
  Menu menu;
  const ShopItemData cheap{.Name = "贱", .Price = 30};
  const ShopItemData dear{.Name = "贵", .Price = 51};
  // The table decides which rows there are and in what order, while the save below leaves out the
  // middle item.
  DataManager::Instance()->SOData_Shop->ShopItems = {dear, {.Name = "未存"}, cheap};
  SaveManager::Instance()->Shop->SaveData({.shopItems = {cheap, dear}, .currentCoins = 50});
  menu.Rebuild();
  menu.Open("Shop");

  Texts outcomes;
  for (const host::Object* row : ListOf("ShopItemList").children()) {
    // The rows are tried from top to bottom with the same purse, so each outcome also shows the
    // coins left by the rows before it.
    menu.Click(row->At("Button/Button_Buy"));
    outcomes.push_back(host::Format("{} {} {}", Menu::Text(*row, "Text/Price"),
                                    ActiveChildren(row->At("Button")).at(0),
                                    Menu::Text(Menu::Canvas(), "Shop/Text/Coin")));
  }
  // 51 is more than the 50 coins. The second item costs 0 but has no entry in the save. The third
  // is sold, and 50 - 30 leaves 20.
  EXPECT_THAT(outcomes, ElementsAre("51 Button_Buy 50", "0 Button_Buy 50", "30 Image_SoldOut 20"));
}

TEST(MenuPages, WithoutTheirTablesAreEmptyAndStillClose) {
  Menu menu;
  DataManager::Instance()->SOData_Shop = nullptr;
  DataManager::Instance()->SOData_Achievement = nullptr;
  // The card table stays in place but holds a single enemy card, which the instruction page does
  // not list; hence no third warning below.
  DataManager::Instance()->SOData_Card->CardDataList = {{.Camp = CardType_Camp::敌人}};
  menu.TakeWarnings();
  menu.Rebuild();

  EXPECT_THAT(menu.TakeWarnings(), ElementsAre("商店数据未分配！", "成就数据未分配！"));
  for (const char* list : {"ShopItemList", "AchievementList", "Info/List"}) {
    EXPECT_EQ(ListOf(list).child_count(), 0) << list;
  }
  EXPECT_THAT(RoleTags(), IsEmpty());
  menu.Open("Shop");
  menu.Close("Shop");
  EXPECT_THAT(menu.ShownPanels(), ElementsAre("Main"));
}

TEST(AchievementPage, ShowsTheSavedTiersWithTheHighestInFront) {
  Menu menu;
  std::vector<AchievementData> saved =
      DataManager::Instance()->SOData_Achievement->AchievementDataList;
  saved.resize(4);  // The later rows have no entry.
  // Each of the three rows gets one tier without the lower ones, so a tier must show by its own
  // flag. Row 0 keeps none.
  saved[1].unlocked_Level_1 = saved[2].unlocked_Level_2 = saved[3].unlocked_Level_3 = true;
  SaveManager::Instance()->Achievement->SaveData({saved});
  menu.Rebuild();
  menu.Open("Achievement");

  const host::Object& list = ListOf("AchievementList");
  // Children are listed in drawing order, so the last name is the one in front. Row 1 shows Icon_1
  // alone, rows 2 and 3 show their tier over Icon_0, and row 4, without a saved entry, falls back
  // to Icon_0.
  const Texts from_back_to_front[] = {
      {"Icon_0"}, {"Icon_1"}, {"Icon_0", "Icon_2"}, {"Icon_0", "Icon_3"}, {"Icon_0"}};
  for (std::size_t row = 0; row < std::size(from_back_to_front); ++row) {
    EXPECT_EQ(ActiveChildren(list.child(row).At("Image")), from_back_to_front[row]) << row;
  }
  EXPECT_EQ(list.child(2).At<host::Image>("Image/Icon_2").sprite, saved[2].image_Level_2);
  EXPECT_THAT(menu.TextsOnScreen(), IsSupersetOf({saved[3].Name, saved[3].Description}));
}

TEST(MapPage, OnlyAnOpenMapStartsTheCampaign) {
  Menu menu;
  menu.Open("Map");
  menu.TakeSounds();
  const host::Object& locked = Menu::Widget("MapList/2");
  EXPECT_THAT(ActiveChildren(locked.At("Image")), ElementsAre("Locked"));
  // The button is hidden and not just without effect, so there is nothing to click on a locked
  // map.
  EXPECT_FALSE(locked.At("Button/Enter").active());

  menu.Click("MapList/1/Button/Enter");
  EXPECT_THAT(menu.TakeSounds(), IsEmpty());
  // The click only asks for the battle; the scene is looked at after the next step.
  menu.Step();
  EXPECT_EQ(host::scenes::CurrentName(), "Play");
}

TEST(MapPage, ShowsTheSaveAndLeavesOtherEntriesAsAuthored) {
  Menu menu;
  // Saves a single map, with the Id that matches the row named 1. Its other flags keep their
  // defaults, which is why it shows as both locked and complete.
  GameMapData map("官渡", {"赤壁", "夷陵"});
  map.Id = 1;
  map.IsComplete = true;
  map.HighestScore = 70;
  SaveManager::Instance()->Map->SaveData({.maps = {map}});
  // Adds a child whose name is not a number, which filling the list has to pass over.
  menu.Rebuild([](host::Object& canvas) { canvas.At("Map/MapList").AddChild("装饰"); });
  menu.Open("Map");

  EXPECT_THAT(
      menu.TextsOnScreen(),
      IsSupersetOf({"1", "官渡", "LockedState:True", "UnlockState:False", "CompleteState:True",
                    "NextMap: 赤壁, 夷陵", "HighestScore:70", "GetBountyState:False"}));
  EXPECT_THAT(ActiveChildren(Menu::Widget("MapList/1/Image")), ElementsAre("Locked", "Complete"));
  // Row 2 has no entry in the save, so its label stays as the canvas was built.
  EXPECT_EQ(Menu::Text(Menu::Widget("MapList/2"), "Text/Name"), "");
}

// Returns the names of the rows whose ButtonImage is active. A choice that left the previous row
// lit would show up as a second name.
Texts Highlighted() {
  Texts names;
  for (const host::Object* row : ListOf("Info/List").children()) {
    if (row->At("ButtonImage").active()) names.push_back(Menu::Text(*row, "T_名称"));
  }
  return names;
}

TEST(InstructionPage, ListsEveryPlayerCardByCampAndScrollsToTheLast) {
  Menu menu;
  menu.Open("Instruction");
  const host::Object& list = ListOf("Info/List");
  ASSERT_EQ(list.child_count(), 33);
  Texts camps;
  for (const host::Object* row : list.children()) camps.push_back(Menu::Text(*row, "T_阵营"));
  // std::unique drops only equal neighbours: 蜀, 蜀, 魏 becomes 蜀, 魏, but a camp split into two
  // groups would stay in twice and fail the match.
  camps.erase(std::unique(camps.begin(), camps.end()), camps.end());
  EXPECT_THAT(camps, ElementsAre("蜀", "魏", "吴", "汉", "器", "兵"));

  // Each pull moves the pointer up by 640 - 140 = 500. Dragging across the rows must not choose
  // one, so the first is still lit afterwards.
  for (int pull = 0; pull < 4; ++pull) menu.Drag({300, 640}, {300, 140});
  EXPECT_THAT(Highlighted(), ElementsAre(Menu::Text(list.child(0), "T_名称")));
  menu.Click(list.child(32));

  EXPECT_THAT(Highlighted(), ElementsAre(Menu::Text(list.child(32), "T_名称")));
}

TEST(InstructionPage, GivesEachOptionThePicturesOfTheFirstCardOfItsName) {
  constexpr int kCards = 2'000;
  Menu menu;
  std::vector<CardData>& cards = DataManager::Instance()->SOData_Card->CardDataList;
  cards.clear();
  for (int i = 0; i < kCards; ++i) {
    cards.push_back({.Camp = CardType_Camp::蜀,
                     .Name = host::Format("{}", i),
                     .Icon = host::Format("Art/Units/{}", i)});
  }
  // Repeats the first card's name with another picture, which must not be used.
  cards.push_back({.Camp = CardType_Camp::蜀, .Name = "0", .Icon = "Art/Units/another"});

  menu.Rebuild();

  const host::Object& list = ListOf("Info/List");
  ASSERT_EQ(list.child_count(), kCards + 1);
  // The remainder maps 0 to 0, 1999 to 1999 and the repeated card at 2000 back to 0, the first of
  // its name.
  for (const int option : {0, kCards - 1, kCards}) {
    EXPECT_EQ(list.child(option).At<host::Image>("Portrait").sprite.path,
              host::Format("Art/Units/{}", option % kCards));
  }
}

TEST(InstructionPage, ShowsTheChosenCard) {
  Menu menu;
  // The table has 吴 before 蜀, but the page orders by camp, so 甲 comes first and is the one chosen
  // at the start.
  DataManager::Instance()->SOData_Card->CardDataList = {
      {.Role = CardType_Role::霸王,
       .Camp = CardType_Camp::吴,
       .Name = "乙",
       .Health = 120,
       .Attack = 7.1f,
       .AttackSpeed = 1.5f,
       .CardDescribe = "简介",
       .SkillDescribe = "绝技",
       .T_阵营羁绊 = "同袍",
       .T_特殊羁绊 = "知己",
       .Icon = "Art/Units/孙策"},
      {.Role = CardType_Role::谋士, .Camp = CardType_Camp::蜀, .Name = "甲"}};
  menu.Rebuild();
  menu.Open("Instruction");
  EXPECT_THAT(Highlighted(), ElementsAre("甲"));
  EXPECT_THAT(RoleTags(), ElementsAre("T_谋士"));
  menu.TakeSounds();

  menu.Click(ListOf("Info/List").child(1));
  EXPECT_THAT(menu.TakeSounds(), ElementsAre("单击"));
  // Closing and opening again must keep the choice instead of going back to the first row.
  menu.Close("Instruction");
  menu.Open("Instruction");

  EXPECT_THAT(Highlighted(), ElementsAre("乙"));
  // This card's role has no tag of its own, so the tag of the card shown before must be gone.
  EXPECT_THAT(RoleTags(), IsEmpty());
  EXPECT_THAT(menu.TextsOnScreen(),
              IsSupersetOf({"血量120", "攻击7.1", "攻速1.5", "简介", "同袍", "知己"}));
  // Once exactly, so the skill's text does not also turn up in a second label.
  EXPECT_THAT(menu.TextsOnScreen(), Contains("绝技").Times(1));
  EXPECT_EQ(Menu::Widget("bk/Image_CharacterIcon_F").Get<host::Image>().sprite.path,
            "Art/Units/孙策");
}

}  // namespace
