/*
 * Builds the bar at the top of the battle canvas: lives, level progress, the board of bonds and
 * the pause button. Many objects here are layered in pairs, a dim or empty picture below and a
 * bright one above, so that a change of state is a matter of showing or hiding the upper one. The
 * bond board slides in from above, and a tab beside it drives that same board.
 */
#include <string>

#include "battle/rules.h"
#include "content/hud/pieces.h"
#include "content/ui_kit.h"

namespace content::hud {
namespace {

using host::Box;
using host::Object;
using namespace kit;

constexpr float kTop = 10;
constexpr float kHeight = 60;
constexpr float kMiddle = 28.5f;  // Of a plate, above its shadow.

void AddLives(Object& bar) {
  Object& lives = Plate(bar, "P_血量", {18, kTop, 150, kHeight}, Material::Lacquer);
  for (const int life : {1, 2, 3}) {
    // Hearts are centred at 36, 75 and 114. The full heart has exactly the socket's box and is
    // named by its number, so hiding "2" uncovers the second socket.
    const Box box = Box::Around({static_cast<float>(life) * 39 - 3, kMiddle}, {36, 36});
    Picture(lives, "Socket", box, "Art/HUD/heart/empty");
    Picture(lives, std::to_string(life), box, "Art/HUD/heart/full");
  }
}

// The era's name rides on its first icon, because a page may have no other children than icons.
void AddLevelPage(Object& progress, const char* name, const char* era, int first_level) {
  Object& page = Group(progress, name);
  for (int i = 0; i < kLevelsPerEra; ++i) {
    const std::string number = std::to_string(first_level + i);
    // The last level of an era gets the boss picture.
    const bool boss = i == kLevelsPerEra - 1;
    const Box box = Box::Around({170 + 58 * static_cast<float>(i), kMiddle}, {52, 52});
    Object& icon =
        Picture(page, number, box, boss ? "Art/HUD/level/boss" : "Art/HUD/level/ahead").object();
    // Order matters among these three: the number is drawn over the mark of the current level, and
    // the mark of a won level over the number.
    Picture(icon, "Selected", Whole(icon), "Art/HUD/level/current");
    Text(icon, "Number", Whole(icon), number, Outlined(17));
    Picture(icon, "Completed", Whole(icon), "Art/HUD/level/won");
  }
  // Needs the loop to have made at least one icon. Positions count from that icon, whose left edge
  // is at 170 - 26 = 144, so the name starts at 144 - 124 = 20 on the plate.
  Text(page.child(0), "Era", {-124, 10, 116, 32}, era, Outlined(25, kPaleGold));
}

void AddProgress(Object& bar) {
  Object& progress = Plate(bar, "P_进度条", {176, kTop, 622, kHeight}, Material::Lacquer);
  // Starts at the first icon's centre and is 406 long, which is 7 steps of 58, so it ends at the
  // centre of an eighth icon. It comes before the pages so that the icons cover it.
  Fill(progress, "Road", {170, kMiddle - 1.5f, 406, 3}, kGold);
  AddLevelPage(progress, "LevelList_1_8", "黄巾之乱", 1);
  // Takes up the same place as the first page, so one of the two should be on show at a time.
  AddLevelPage(progress, "LevelList_9_16", "群雄讨董", kFirstLevelOfSecondEra);
}

// Every bond has its place, dimmed; the label that the HUD switches on lies over it, lit.
void AddBonds(Object& bar) {
  // The object's name and the caption are separate because they need not agree, as the third entry
  // shows; do not build one from the other.
  struct Bond {
    const char* object;
    const char* caption;
  };
  constexpr Bond kBonds[] = {{"T_桃园结义", "桃园结义"}, {"T_三国鼎立", "三国鼎立"},
                             {"T_汉东双壁", "江东双壁"}, {"T_宿命对决", "宿命对决"},
                             {"T_官渡双雄", "官渡双雄"}, {"T_红颜劫", "红颜劫"}};
  constexpr int kColumns = 3;

  Object& bonds = Group(bar, "P_羁绊");
  Object& board = Plate(bonds, "Image", {894, kTop, 300, 82}, Material::Lacquer);
  Object& unlit = Group(board, "Unlit");
  Object& lit = Group(board, "Text");
  // The index is advanced by hand at the end of the body, so a continue would put two bonds in one
  // place. Index 4 gives column 1, row 1 and the corner (106, 40).
  for (int i = 0; const Bond& bond : kBonds) {
    const host::Vec2 place(i % kColumns, i / kColumns);
    const Box box{15 + 91 * place.x, 12 + 28 * place.y, 88, 26};
    Text(unlit, bond.object, box, bond.caption, Centred(17, host::Color::Hex(0xa58a70)));
    Object& chip = Picture(lit, bond.object, box, "Art/HUD/bond").object();
    Text(chip, "Text", Whole(chip), bond.caption, Centred(17));
    ++i;
  }
  UIAnimation_Move& flash = SlideInFromTop(board);
  flash._isJB = true;

  // The board shows itself only for a moment; pointing at this tab brings it back.
  Object& tab =
      TextButton(bonds, "Tab", {808, kTop, 80, kHeight}, "羁绊", Tone::Lacquer, 22).object();
  auto& peek = tab.Add<UIAnimation_Move>();
  peek._isOther = true;
  // The tab stays put and moves the board instead. It copies the board's distance, here 10 + 82 +
  // 20 = 112, so it has to be set up after SlideInFromTop has worked that out.
  peek.target = &board;
  peek.isBottomMoving = true;
  peek.moveDistance = flash.moveDistance;
}

}  // namespace

void AddTopBar(Object& main_play) {
  Object& bar = Group(main_play, "P_Finghting");
  AddLives(bar);
  AddProgress(bar);
  AddBonds(bar);

  Object& buttons = Group(main_play, "Button");
  Object& pause =
      TextButton(buttons, "Button_Paue", {1200, kTop, 62, kHeight}, "", Tone::Lacquer).object();
  Picture(pause, "Icon", {17, 14, 28, 28}, "Art/HUD/pause");
}

}  // namespace content::hud
