/*
 * Builds the panel with the selected card's details and the sell zone below it. Parts that depend
 * on the state of play sit in groups with a condition, so one panel serves units and props without
 * being rebuilt. Those conditions read the placement and game-play managers whenever they are
 * called. Both widgets are laid out where they will be seen and then handed to the slide helper,
 * which moves them out of view.
 */
#include <functional>
#include <string>
#include <utility>

#include "battle/board/placement_manager.h"
#include "battle/flow/game_play_manager.h"
#include "battle/units/props.h"
#include "content/hud/pieces.h"
#include "content/seen_while.h"
#include "content/ui_kit.h"
#include "ui/role_icons.h"

namespace content::hud {
namespace {

using host::Box;
using host::Object;
using namespace kit;

constexpr float kDetailsHeight = 512;
constexpr float kLeft = 28;
constexpr float kWidth = 376;

// Dereferences the manager instance, so the condition may run only while a PlacementManager
// exists. The same goes for HoldsProp.
bool HoldsCard() { return PlacementManager::Instance()->IsPlacement; }
// Goes by the selected card's name alone and does not ask whether a card is being held.
bool HoldsProp() { return IsPropCard(PlacementManager::Instance()->SelectCardName); }

// Whatever is added to the returned group shares its condition, so callers need not attach one to
// each widget.
Object& GroupSeenWhile(Object& parent, const char* name, std::function<bool()> condition) {
  Object& group = Group(parent, name);
  group.Add<SeenWhile>(std::move(condition));
  return group;
}

void AddIdentity(Object& details) {
  Picture(details, "Backdrop", {24, 24, 132, 132}, "Art/HUD/portrait");
  Picture(details, "CharacterImage", {30, 29, 120, 120}, {});

  Text(details, "Text_名字", {168, 24, 140, 40}, "", Bold(Left(30)));
  Text(details, "Text_描述", {168, 93, 240, 66}, "", Paragraph(16, kFadedInk));

  Object& roles = Group(details, "Image_Role");
  for (const std::string_view role : RoleIcons::RoleNames()) {
    // The role icons lie on the same spot, so no more than one should be on show at a time. Each
    // role's caption is a child of its icon and thus appears and disappears with it.
    Object& icon =
        Picture(roles, host::Format("I_{}", role), {322, 27, 36, 36}, RoleIcon(role)).object();
    Text(icon, "Text", {39, 0, 42, 36}, std::string(role), Left(18));
  }
}

void AddNumbers(Object& details) {
  Object& numbers = GroupSeenWhile(details, "Text", std::not_fn(HoldsProp));
  Text(numbers, "Text_等级", {168, 66, 70, 24}, "", Left(16, kRed));
  Text(numbers, "Text_经验", {244, 66, 164, 24}, "", Left(16, kRed));

  struct Stat {
    const char* label;
    const char* icon;
    host::Vec2 corner;
  };
  constexpr Stat kStats[] = {{"Text_生命值", "Art/HUD/stat/health", {36, 168}},
                             {"Text_攻击", "Art/HUD/stat/attack", {36, 193}},
                             {"Text_攻速", "Art/HUD/stat/speed", {36, 218}},
                             {"Text_技能伤害", "Art/HUD/stat/skill", {206, 168}},
                             {"Text_技能CD", "Art/HUD/stat/cooldown", {206, 193}}};
  for (const auto& [label, icon, corner] : kStats) {
    // A 20 high icon in a 24 high row needs 2 above it to be centred. For the first stat, at (36,
    // 168), the icon goes to (36, 170) and the text to (62, 168), which leaves 6 between them.
    Picture(numbers, "Icon", {corner.x, corner.y + 2, 20, 20}, icon);
    Text(numbers, label, {corner.x + 26, corner.y, 144, 24}, "", Left(17));
  }
}

void AddHeadings(Object& parent, const char* upper, const char* lower) {
  // The headings are 24 high, so they end at 280 and 400. The texts that AddCardDetails places at
  // 284 and 404 follow 4 below; move them together.
  for (const auto& [caption, top] : {std::pair{upper, 256.f}, {lower, 376.f}}) {
    Object& heading =
        Picture(parent, caption, {kLeft, top, kWidth, 24}, "Art/HUD/heading").object();
    Text(heading, "Text", {0, 0, 60, 24}, caption, Centred(17, kPaper));
  }
}

// A prop's numbers are all zero, and its texts tell of other things than a unit's.
void AddCaptions(Object& details) {
  // The same box serves the plate and the note for props, so the note fills the space where a
  // unit's stats would be.
  constexpr Box kNumbers{24, 162, 384, 86};
  Plate(details, "Numbers", kNumbers, Material::Inset);
  // The two groups have opposite conditions, so exactly one pair of headings applies to any
  // selected card.
  AddHeadings(GroupSeenWhile(details, "ForUnits", std::not_fn(HoldsProp)), "技能", "羁绊");

  Object& for_props = GroupSeenWhile(details, "ForProps", HoldsProp);
  AddHeadings(for_props, "效果", "用法");
  Text(for_props, "Note", kNumbers, "道具随武将出战，不占人口", Centred(18, kFadedInk));
}

}  // namespace

void AddCardDetails(Object& ready_panel) {
  Box box = kSidePanel;
  box.height = kDetailsHeight;
  Object& details = Panel(ready_panel, "P_详细信息", box, Material::Paper);
  Picture(details, "Wash", {14, kDetailsHeight - 98, 404, 81}, "Art/UI/wash");
  AddIdentity(details);
  // Must come before AddNumbers: later children are drawn over earlier ones, and the inset plate
  // would otherwise cover the stats.
  AddCaptions(details);
  AddNumbers(details);
  Text(details, "Text_技能描述", {kLeft, 284, kWidth, 92}, "", Paragraph(17));
  Text(details, "Text_阵营羁绊", {kLeft, 404, kWidth, 24}, "", Paragraph(17));
  Text(details, "Text_特殊羁绊", {kLeft, 428, kWidth, 68}, "", Paragraph(17));

  // Comes last because the helper measures the widget's place on the screen and then shifts it;
  // the children move along with their parent.
  SlideInFromRight(details)._isInfo = true;
}

void AddSellZone(Object& ready_panel) {
  // The zone fills what the details leave of the side panel, after a gap of 4. The top is 96 + 512
  // + 4 = 612 and the height 96 + 608 - 612 = 92, so a taller details panel shrinks the zone.
  constexpr float kTop = kSidePanel.y + kDetailsHeight + 4;
  const Box box{kSidePanel.x, kTop, kSidePanel.width, kSidePanel.y + kSidePanel.height - kTop};

  // A button, so that it answers the pointer as every other widget does.
  const host::Button& button = TextButton(ready_panel, "P_出售", box, "", Tone::Gold);
  Object& zone = button.object();
  // Letting go of a hero here sells it, and the zone says so while one is held over it.
  const auto hero_over_zone = [&button] {
    return button.hovered() && GamePlayManager::Instance()->CurrentSelectMoveingHero;
  };
  constexpr float kThirdOfTheLitFace = 20;
  Picture(GroupSeenWhile(zone, "Lit", hero_over_zone), "Face", Whole(zone), "Art/HUD/sell_lit")
      .border = kThirdOfTheLitFace;

  // This group and "ForCards" below have opposite conditions and share the zone's area, so their
  // captions do not overlap.
  Object& sell = GroupSeenWhile(zone, "ForHeroes", std::not_fn(HoldsCard));
  Picture(sell, "Purse", {52, 12, 84, 64}, "Art/HUD/purse");
  Text(sell, "Caption", {152, 14, 250, 36}, "拖到这里出售", Bold(Left(28)));
  Text(sell, "Note", {153, 50, 250, 22}, "退还一张卡牌的招募花费", Left(16, kLacquer));

  // A shop card cannot be sold: a tap here puts it back, like a tap on any other widget.
  Text(GroupSeenWhile(zone, "ForCards", HoldsCard), "Caption", {0, 0, box.width, box.height - 4},
       "放回卡牌", Bold(Centred(28)));

  UIAnimation_Move& slide = SlideInFromRight(zone);
  slide._isInfo = true;
  slide._isCS = true;
  slide._audioSource = &zone.Add<host::AudioSource>();
  slide._audioSource->clip = "Sound/UI/出售";
}

}  // namespace content::hud
