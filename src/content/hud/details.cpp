#include <string>

#include "content/hud/pieces.h"
#include "content/ui_kit.h"

namespace content::hud {
namespace {

using host::Box;
using host::Object;
using namespace kit;

constexpr float kDetailsHeight = 512;
constexpr float kLeft = 28;
constexpr float kWidth = 376;

void AddIdentity(Object& details) {
  Picture(details, "Backdrop", {24, 24, 132, 132}, "Art/HUD/portrait");
  Picture(details, "CharacterImage", {30, 29, 120, 120}, {});

  host::TextStyle name_style = Left(30);
  name_style.bold = true;
  Text(details, "Text_名字", {168, 24, 140, 40}, "", name_style);
  Text(details, "Text_描述", {168, 94, 238, 62}, "", Paragraph(15, kFadedInk));

  Object& roles = Group(details, "Image_Role");
  for (const std::string role : {"统帅", "乐师", "护卫", "特殊", "猛将", "神射", "谋士", "道具"}) {
    Object& icon = Picture(roles, "I_" + role, {322, 27, 36, 36}, "Art/UI/role_" + role).object();
    Text(icon, "Text", {39, 0, 42, 36}, role, Left(18));
  }
}

void AddNumbers(Object& details) {
  Plate(details, "Numbers", {24, 162, 384, 86}, Material::Inset);
  Object& numbers = Group(details, "Text");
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
    Picture(numbers, "Icon", {corner.x, corner.y + 2, 20, 20}, icon);
    Text(numbers, label, {corner.x + 26, corner.y, 144, 24}, "", Left(17));
  }
}

void AddHeading(Object& details, const char* caption, float top) {
  Object& heading = Picture(details, caption, {kLeft, top, kWidth, 24}, "Art/HUD/heading").object();
  Text(heading, "Text", {0, 0, 60, 24}, caption, Centred(17, kPaper));
}

}  // namespace

void AddCardDetails(Object& ready_panel) {
  Box box = kSidePanel;
  box.height = kDetailsHeight;
  Object& details = Panel(ready_panel, "P_详细信息", box, Material::Paper);
  AddIdentity(details);
  AddNumbers(details);

  AddHeading(details, "技能", 254);
  Text(details, "Text_技能描述", {kLeft, 282, kWidth, 88}, "", Paragraph(16));
  AddHeading(details, "羁绊", 372);
  Text(details, "Text_阵营羁绊", {kLeft, 400, kWidth, 44}, "", Paragraph(16));
  Text(details, "Text_特殊羁绊", {kLeft, 444, kWidth, 44}, "", Paragraph(16));

  SlideInFromRight(details)._isInfo = true;
}

void AddSellZone(Object& ready_panel) {
  constexpr float kTop = kSidePanel.y + kDetailsHeight + 4;
  const Box box{kSidePanel.x, kTop, kSidePanel.width, kSidePanel.y + kSidePanel.height - kTop};

  // A button only so that it lights up under a hero that is held over it.
  Object& zone = TextButton(ready_panel, "P_出售", box, "", Tone::Gold).object();
  Picture(zone, "Purse", {52, 12, 84, 64}, "Art/HUD/purse");
  host::TextStyle style = Left(28);
  style.bold = true;
  Text(zone, "Caption", {152, 14, 250, 36}, "拖到这里出售", style);
  Text(zone, "Note", {153, 50, 250, 22}, "退还一张卡牌的招募花费", Left(16, kLacquer));

  UIAnimation_Move& slide = SlideInFromRight(zone);
  slide._isInfo = true;
  slide._isCS = true;
  slide._audioSource = &zone.Add<host::AudioSource>();
  slide._audioSource->clip = "Sound/UI/出售";
}

}  // namespace content::hud
