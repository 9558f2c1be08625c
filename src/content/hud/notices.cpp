/*
 * Builds the notices of the battle canvas: two ribbons over the board, two warnings and the level
 * banner. The warnings and the banner start out of view. Flags on a warning's slide, or a
 * component on a label, tell which notice it is, so the builders set them on what the helpers
 * return.
 */
#include "content/battle/stage.h"
#include "content/hud/pieces.h"
#include "content/ui_kit.h"
#include "ui/hud/preparation_hint.h"

namespace content::hud {
namespace {

using host::Box;
using host::Object;
using namespace kit;

// Returns the label's object, not the ribbon's, so a component added to the result, such as
// PreparationHint, sits beside the text it deals with.
Object& Ribbon(Object& parent, const char* name, Box box, const char* text) {
  host::Image& ribbon = Picture(parent, name, box, "Art/HUD/ribbon");
  ribbon.border = box.height / 2;
  // Under the units' badges, which rise to it from the back row.
  ribbon.object().Add<host::SortingGroup>(host::SortingLayer::Badges).sorting_order = -2;
  return Text(ribbon.object(), "Text", Whole(ribbon.object()), text, Centred(18, kPaper)).object();
}

UIAnimation_Move& Warning(Object& main_play, const char* name, const char* text,
                          const char* advice) {
  // Centred on the board: the box runs from x 264 to 704 and from y 122 to 210.
  const Box box = Box::Around({kBoardCentreX, 166}, {440, 88});
  Object& warning = Picture(main_play, name, box, "Art/HUD/warning").object();
  Text(warning, "Text", {0, 11, box.width, 36}, text, Outlined(28, kPaleGold));
  Text(warning, "Advice", {0, 47, box.width, 22}, advice, Centred(16, kPaper));

  UIAnimation_Move& slide = SlideInFromTop(warning);
  slide._isCard = true;
  slide.duration = 0.2f;
  return slide;
}

}  // namespace

void AddHints(Object& ready_panel) {
  Ribbon(ready_panel, "Bench", Box::Around({66, kRibbonsMiddle}, {92, kRibbonHeight}), "备战席");
  Ribbon(ready_panel, "Hint", Box::Around({kBoardCentreX, kRibbonsMiddle}, {520, kRibbonHeight}),
         "")
      .Add<PreparationHint>();
}

void AddWarnings(Object& main_play) {
  Warning(main_play, "P_金币不够", "金币不足", "出售武将，或打完这一仗再来")._is金币不够 = true;
  Warning(main_play, "P_超出人口", "人口已满", "升级大营，或合成、出售武将")._is超出人口 = true;
}

void AddLevelBanner(Object& main_play) {
  Object& banner = Group(main_play, "Level_Update");
  // Parked far above the screen, since positive y is up. The scroll inside is laid out for its
  // visible place, so setting the banner's y back to 0 brings it there.
  banner.local_position = {0, 1920, 0};

  const Box box = Box::Around({kBoardCentreX, 400}, {600, 210});
  Object& scroll = Picture(banner, "Scroll", box, "Art/HUD/banner").object();
  Text(scroll, "Text", {60, 30, 480, 144}, "", Outlined(49, kPaleGold));
}

}  // namespace content::hud
