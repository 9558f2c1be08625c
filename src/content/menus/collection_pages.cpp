// The three pages that put things on show: the shop, the achievements and the roll of generals.
#include <string>

#include "content/menus/page.h"
#include "host/text.h"

namespace content::menus {
namespace {

using namespace kit;
using host::Box;
using host::Object;
using host::Vec2;

// Three items and two gaps of 15 take 1068 of the list's 1082.
constexpr Vec2 kShopItemSize{346, 232};
// Two columns with a gap of 16 also come to 1068.
constexpr Vec2 kAchievementSize{526, 164};
constexpr Vec2 kRankingSize{510, 96};

// The card name does double duty: it is the caption shown and the key by which the portrait or
// figure is found, so it cannot be reworded freely.
struct General {
  const char* rank;
  const char* card;
  const char* fame;
};

constexpr General kRunnersUp[] = {
    {"肆", "关羽", "温酒斩华雄，千里走单骑。"},
    {"伍", "张飞", "当阳桥头一声吼，喝退曹家百万兵。"},
    {"陆", "孙策", "江东小霸王，转战千里定六郡。"},
    {"柒", "太史慈", "神亭酣斗，箭无虚发。"},
    {"捌", "孙尚香", "不爱红妆，腰间常佩弓箭。"},
};

struct Champion {
  General general;
  Vec2 feet;  // On the podium picture.
  float size;
};

// Listed in drawing order: the winner comes last and so stands in front of the two beside him. A
// smaller y is higher on the picture, which puts him at 12 on the top step, above 48 and 64.
constexpr Champion kChampions[] = {
    {{"贰", "赵云", "一身是胆"}, {93, 48}, 210},
    {{"叁", "典韦", "古之恶来"}, {417, 64}, 200},
    {{"壹", "吕布", "人中无双"}, {255, 12}, 280},
};

void AddPodium(Object& page) {
  Object& stage = Group(page, "Podium", {108, 456, 510, 170});
  // Positions count from the podium's corner, and the negative y reaches above it: 456 - 332 = 124
  // on the page. Window, steps and figures are added from back to front.
  Picture(stage, "Window", {55, -332, 400, 400}, "Art/UI/moon_gate");
  Picture(stage, "Steps", Whole(stage), "Art/UI/podium");
  for (const auto& [general, feet, size] : kChampions) {
    AddFigure(stage, general.card, feet, size);
    // Caption positions follow the feet: for feet at y 12 the name is centred at 58 and the line
    // of fame at 86, so moving a champion moves his texts too.
    Text(stage, "Name", Box::Around({feet.x, feet.y + 46}, {140, 32}),
         host::Format("{} · {}", general.rank, general.card), Outlined(24, kPaleGold));
    Text(stage, "Fame", Box::Around({feet.x, feet.y + 74}, {140, 24}), general.fame,
         Centred(18, kPaper));
  }
}

}  // namespace

void AddShopPage(Object& canvas) {
  Object& page = AddPage(canvas, "Shop", "商店");
  Object& purse = Plate(page, "Purse", {106, 88, 170, 52}, Material::Lacquer);
  Picture(purse, "Icon", {16, 6, 36, 36}, "Art/UI/tael");
  // The amount hangs from the page's "Text" group and not from the purse, so its position is in
  // page coordinates, chosen to lie over the plate.
  Text(Group(page, "Text"), "Coin", {160, 88, 100, 48}, "0", Centred(24, kPaleGold));

  // The view is 482 high and two rows take 2 * 232 + 14 = 478, so two full rows are seen at once.
  ScrollView(Group(page, "ShopItemList"), {106, 152, 1082, 482}, {3, kShopItemSize, {15, 14}});
  AddFootnote(page, "藏品只供赏玩，不影响战斗");
}

// Lays out one row of the shop list. The icon and the texts stay empty here and are found by name,
// so renaming a child breaks whatever fills the row.
void BuildShopItem(Object& item) {
  item.size = kShopItemSize;
  Plate(item, "Slip", Whole(item), Material::Card);
  Plate(item, "Niche", {16, 16, 140, 140}, Material::Inset);
  Picture(Group(item, "Image"), "Icon", {26, 26, 120, 120}, {});
  Picture(item, "Rule", {170, 62, 160, 10}, "Art/UI/rule");
  Picture(item, "Tael", {48, 171, 36, 36}, "Art/UI/tael");

  Object& text = Group(item, "Text");
  Text(text, "Name", {170, 22, 160, 38}, "", Bold(Centred(28)));
  Text(text, "Description", {168, 78, 164, 66}, "", Wrapped(Centred(18, kFadedInk)));
  Text(text, "Price", {92, 171, 70, 36}, "", Left(26));

  Object& buttons = Group(item, "Button");
  TextButton(buttons, "Button_Buy", {176, 162, 150, 54}, "购买", Tone::Green);
  // Shares its centre, x 251, with the buy button, so the two are meant to take turns; both are
  // created active.
  Object& stamp = Picture(buttons, "Image_SoldOut", {185, 162, 132, 52}, "Art/UI/stamp").object();
  Text(stamp, "Text", Whole(stamp), "已收藏", Bold(Centred(26, kRed)));
}

void AddAchievementPage(Object& canvas) {
  Object& page = AddPage(canvas, "Achievement", "成就");
  // Three rows of 164 with two gaps of 12 make 516, which fits the height of 520.
  ScrollView(Group(page, "AchievementList"), {106, 116, 1082, 520},
             {2, kAchievementSize, {16, 12}});
  AddFootnote(page, "功勋牌只作陈列，战斗不计成就进度");
}

void BuildAchievement(Object& row) {
  row.size = kAchievementSize;
  Plate(row, "Slip", Whole(row), Material::Card);
  Picture(row, "Rule", {164, 70, 336, 10}, "Art/UI/rule");

  // One over the other, so that the highest tier on show covers the rest.
  Object& icons = Group(row, "Image", {22, 18, 124, 124});
  // The pictures start without a sprite and cover the same box exactly.
  for (const char* name : {"Icon_0", "Icon_1", "Icon_2", "Icon_3"}) {
    Picture(icons, name, Whole(icons), {});
  }
  Object& text = Group(row, "Text");
  Text(text, "Name", {168, 26, 330, 40}, "", Bold(Centred(30)));
  Text(text, "Description", {168, 86, 330, 58}, "", Wrapped(Centred(20, kFadedInk)));
}

void AddLeaderboardPage(Object& canvas) {
  Object& page = AddPage(canvas, "Leaderboard", "名将排行");
  AddPodium(page);

  // Rows step down by 96 + 7 = 103, so the five start at 120, 223, 326, 429 and 532, and the last
  // ends at 628. A sixth would start at 635.
  Box place{660, 120, kRankingSize.x, kRankingSize.y};
  for (const General& general : kRunnersUp) {
    Object& row = Group(page, "Ranking", place);
    // The row must be built before it is filled, since the lines below look up its children by
    // name. The same builder also serves as the ranking row's template, so a renamed child has to
    // be changed in both places of use.
    BuildRanking(row);
    row.At<host::Label>("Rank").text = general.rank;
    row.At<host::Image>("Portrait").sprite = Portrait(general.card);
    row.At<host::Label>("Name").text = general.card;
    row.At<host::Label>("Fame").text = general.fame;
    place.y += kRankingSize.y + 7;
  }
  AddFootnote(page, "这是说书人排的座次；本作是单机游戏，不记录玩家名次");
}

void BuildRanking(Object& row) {
  row.size = kRankingSize;
  Plate(row, "Slip", Whole(row), Material::Card);
  Plate(row, "Badge", {18, 20, 54, 56}, Material::Lacquer);
  Text(row, "Rank", {18, 20, 54, 52}, "", Centred(26, kPaleGold));
  Picture(row, "Portrait", {84, 5, 84, 84}, {});
  Text(row, "Name", {180, 14, 310, 36}, "", Bold(Left(26)));
  Text(row, "Fame", {180, 52, 316, 26}, "", Left(18, kFadedInk));
}

}  // namespace content::menus
