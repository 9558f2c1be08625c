/*
 * Builds the pause, win and lose panels, each a canvas with a shade and a dialog. Win and lose
 * share one layout filled from a record, and all three use the same pair of buttons for leaving or
 * restarting. The button groups hang from the cover and not from the dialog, so their positions
 * are in screen coordinates.
 */
#include "content/hud/pieces.h"
#include "content/ui_kit.h"

namespace content::hud {
namespace {

using host::Box;
using host::Object;
using namespace kit;

constexpr float kDialogLeft = 350;
constexpr float kDialogWidth = 580;
constexpr float kMargin = 50;

// The shade keeps the pointer off the board.
Object& Cover(Object& canvas, const char* name) {
  Object& cover = PanelCanvas(canvas, name);
  Shade(cover);
  return cover;
}

void AddWaysOut(Object& buttons, float top, Tone restart_tone) {
  Box box{kDialogLeft + kMargin, top, 232, 66};
  // The pair spans the dialog between its margins: 400 to 632, a gap of 16, then 648 to 880, which
  // is 50 short of the dialog's right edge at 930.
  TextButton(buttons, "Button_ReturnMenu", box, "返回主菜单", Tone::Lacquer);
  box.x += 248;
  TextButton(buttons, "Button_Restart", box, "重新开始", restart_tone);
}

struct Ending {
  const char* panel;
  const char* crest;
  const char* title;
  const char* verse;
  const char* note;
};

void AddEnding(Object& canvas, const Ending& ending) {
  Object& cover = Cover(canvas, ending.panel);
  Picture(cover, "Crest", {340, 30, 600, 340}, ending.crest);
  Object& dialog = Dialog(cover, "Panel", {kDialogLeft, 340, kDialogWidth, 280}, ending.title);
  // Positions here count from the dialog's corner, unlike those of the buttons: y 66 is 406 on the
  // screen.
  Text(dialog, "Verse", {0, 66, kDialogWidth, 40}, ending.verse, Centred(28));
  Text(dialog, "Note", {0, 112, kDialogWidth, 28}, ending.note, Centred(19, kFadedInk));
  AddWaysOut(Group(cover, "Button"), 510, Tone::Red);
}

}  // namespace

void AddPausePanel(Object& canvas) {
  Object& cover = Cover(canvas, "Paue");
  Object& dialog = Dialog(cover, "Panel", {kDialogLeft, 160, kDialogWidth, 420}, "暂停");
  VolumeSliders(dialog, {kMargin, 60});

  Object& buttons = Group(cover, "Button");
  // As wide as the two buttons below it together with their gap: 232 + 16 + 232 = 480.
  TextButton(buttons, "Button_Close", {kDialogLeft + kMargin, 380, 480, 74}, "继续游戏", Tone::Red,
             30);
  AddWaysOut(buttons, 468, Tone::Blue);
}

void AddWinPanel(Object& canvas) {
  AddEnding(canvas, {"Win", "Art/HUD/victory", "大获全胜", "黄巾已平，董卓伏诛",
                     "十六关尽数告捷，将军威名传遍天下。"});
}

void AddLosePanel(Object& canvas) {
  AddEnding(canvas, {"Lose", "Art/HUD/defeat", "全军覆没", "胜败乃兵家常事",
                     "合成同名武将、升级大营，再战一场吧。"});
}

}  // namespace content::hud
