// The title picture with its two armies, the main menu's buttons, and the settings.
#include <cmath>

#include "content/menus/page.h"
#include "content/seen_while.h"
#include "host/canvas.h"
#include "host/particles.h"
#include "host/settings.h"
#include "host/time.h"
#include "ui/ui_manager.h"

namespace content::menus {
namespace {

using namespace kit;
using host::Box;
using host::Object;
using host::Vec2;

// Lets a figure breathe. Its place sets the phase, so that no two move together.
class Breathing final : public host::Component {
 public:
  // The height swings between 0.986 and 1.014 of normal, once in about 2.9 seconds (2π / 2.2).
  // Only y is written, because the sign of x holds the mirroring that AddBackdrop sets. The
  // figure's origin is at its feet, so it stretches upwards and stays on the ground.
  void Update() override {
    constexpr double kPace = 2.2;
    constexpr float kDepth = 0.014f;
    const double phase = host::time::Now() * kPace + object().local_position.x;
    object().local_scale.y = 1 + kDepth * static_cast<float>(std::sin(phase));
  }
};

// The feet become the figure's origin, and size is the side of its square portrait.
struct Extra {
  const char* card;
  Vec2 feet;
  float size;
};

// From back to front. Those on the right half turn to face the left.
constexpr Extra kCast[] = {
    {"赵云", {486, 512}, 134},      {"诸葛亮", {296, 530}, 140},    {"刘备", {204, 590}, 176},
    {"张飞", {84, 630}, 196},       {"关羽", {384, 616}, 224},      {"西凉_死士", {788, 512}, 124},
    {"BOSS董卓", {1040, 584}, 190}, {"BOSS张角", {1196, 632}, 186}, {"吕布", {884, 616}, 240},
};

// The fires of the title picture.
constexpr Vec2 kBeacons[] = {{160, 236}, {392, 322}, {888, 322}, {1120, 236}};

// The name becomes the button's object name, and the icon is the last part of a path under
// "Art/UI/menu_icon/".
struct Entry {
  const char* name;
  const char* caption;
  const char* icon;
};

constexpr Entry kEntries[] = {
    {"Map", "战役", "map"},           {"Instruction", "图鉴", "cards"}, {"Shop", "商店", "shop"},
    {"Achievement", "成就", "medal"}, {"Leaderboard", "排行", "roll"},  {"Setting", "设置", "gear"},
    {"Quit", "退出", "door"},
};

// The fire has no size of its own, so the recipe's area is measured from the beacon's point: 22
// wide, centred on it and just above. A negative y velocity makes the flames rise.
void AddBeaconFire(Object& backdrop, Vec2 place) {
  Object& fire = Group(backdrop, "Fire", Box::Around(place, {0, 0}));
  fire.Add<host::Particles>(host::Particles::Recipe{.sprite = "Art/Effects/flame",
                                                    .size = {20, 30},
                                                    .count = 5,
                                                    .area = {-11, -12, 22, 10},
                                                    .seconds = 0.9f,
                                                    .velocity = {0, -44},
                                                    .opacity = 0.6f,
                                                    .additive = true});
}

void AddEntries(Object& buttons) {
  constexpr Vec2 kSize{148, 60};
  constexpr float kPitch = 160;
  constexpr float kIconRoom = 38;

  // Centres the row whatever the number of entries. With seven of them and a centre of 640, the
  // first stands at 640 - 160 * 6 / 2 = 160 and the last at 1120. Each button is 148 wide, which
  // leaves gaps of 12.
  float x = host::kScreen.centre().x - kPitch * (std::size(kEntries) - 1) / 2;
  for (const Entry& entry : kEntries) {
    Object& button =
        TextButton(buttons, entry.name, Box::Around({x, 674}, kSize), entry.caption, Tone::Lacquer)
            .object();
    // Moves the caption right by 19, half of the room that the icon takes, so that the two
    // together look centred.
    button.At("Text").local_position.x += kIconRoom / 2;
    Picture(button, "Icon", {21, 10, 36, 36}, std::string("Art/UI/menu_icon/") + entry.icon);
    x += kPitch;
  }
}

}  // namespace

void AddBackdrop(Object& canvas) {
  Object& backdrop = Picture(canvas, "Backdrop", Whole(canvas), "Art/UI/title").object();
  for (const Vec2 beacon : kBeacons) AddBeaconFire(backdrop, beacon);

  // The figures step aside while a page is open, so that no page cuts one in half.
  Object& cast = Group(backdrop, "Cast");
  // The panel is looked up anew at each check, so the backdrop can be built before AddMainPanel
  // has made "Main". While there is no such panel, the figures are shown.
  cast.Add<SeenWhile>([&canvas] {
    const Object* main = canvas.Find("Main");
    return !main || host::IsShown(*main);
  });
  for (const Extra& extra : kCast) {
    Object& figure = AddFigure(cast, extra.card, extra.feet, extra.size);
    // Mirrors about the feet, so the figure keeps its place. Breathing changes only y and leaves
    // this alone.
    if (extra.feet.x > host::kScreen.centre().x) figure.local_scale.x = -1;
    figure.Add<Breathing>();
  }
  // Added after the cast, so that the motes drift in front of the figures.
  Group(backdrop, "Embers")
      .Add<host::Particles>(host::Particles::Recipe{.sprite = "Art/World/mote",
                                                    .size = {8, 8},
                                                    .count = 40,
                                                    .area = {-640, -260, 1280, 420},
                                                    .seconds = 6,
                                                    .velocity = {14, -26},
                                                    .sway = 6,
                                                    .opacity = 0.8f,
                                                    .additive = true});
}

// The panel must keep the name "Main", because the condition in AddBackdrop finds it by that name
// to decide whether the figures are seen.
void AddMainPanel(Object& canvas, UIManager& manager) {
  Object& panel = PanelCanvas(canvas, "Main");
  TitleName(panel);

  Object& buttons = Group(panel, "Button");
  Object& play = Picture(buttons, "Play", {490, 530, 300, 100}, "Art/UI/play").object();
  host::Button& start = play.Add<host::Button>();
  Text(play, "Text", {0, 0, 300, 96}, "开始游戏", Outlined(42, kPaleGold));
  LightUnderPointer(start, {"Art/UI/play_hover", 8});
  AddEntries(buttons);

  // The manager's sl and tz are assigned only when their buttons are made. With debug off or an
  // empty video address, this function leaves the pointer as it was.
  if (host::settings().debug) {
    manager.sl = &TextButton(buttons, "sl", {16, 16, 170, 52}, "开局加金币", Tone::Blue, 20);
  }
  if (!host::settings().video_url.empty()) {
    manager.tz = &TextButton(buttons, "tz", {1114, 16, 150, 52}, "观看视频", Tone::Blue, 20);
  }
}

void AddSettingPage(Object& canvas) {
  constexpr Box kDialog{330, 200, 620, 320};
  Object& dialog = AddPage(canvas, "Setting", "设置", kDialog).At("Panel");
  // Places inside the dialog are measured from its own corner, so half of the width left over
  // centres the sliders. The note below is placed by hand, since AddFootnote goes by kWidePage and
  // would miss this smaller dialog.
  VolumeSliders(dialog, {(kDialog.width - kVolumeSlidersSize.x) / 2, 72});
  Text(dialog, "Footnote", {0, 240, kDialog.width, 28}, "拖动即刻生效，并自动保存",
       Centred(18, kFadedInk));
}

}  // namespace content::menus
