/*
 * Builds the two scenes that come before the game proper. The splash scene holds a welcome screen
 * with a splash picture over it, and agreeing to the policy hides the splash and uncovers the
 * welcome. The home scene has the start button, a way back to the splash scene, the advert buttons
 * and an eye-care pause. Most buttons only pass their click to a publisher component on the same
 * canvas, while pop-ups are built hidden and closed by hiding their panel.
 */
#include "content/publisher_scenes.h"

#include <string>
#include <utility>

#include "content/ui_kit.h"
#include "host/engine.h"
#include "host/particles.h"
#include "host/scene.h"
#include "host/text.h"
#include "publisher/game_name.h"
#include "publisher/screens.h"
#include "publisher/show_ad.h"
#include "publisher/talva_event.h"

namespace content {
namespace {

using namespace kit;
using host::Box;
using host::Object;

constexpr char kSplashScene[] = "Splash";
constexpr char kTitle[] = "烽火棋阵";
constexpr char kSubtitle[] = "三国自走棋";

// Shared by the welcome and home pages. It spans 460 to 820, the same width as the home page's row
// of two small buttons.
constexpr Box kMainButton{460, 486, 360, 88};

// A pop-up covers no picture in part: on the title page it stands between the game's name and the
// row of small buttons, on the splash over the whole of the beacon and above the title.
constexpr host::Vec2 kPopUpSize{640, 332};
// 258 + 332 = 590, which is just where the row of small buttons begins.
constexpr float kPopUpTopOnTitlePage = 258;
// 118 + 332 = 450, which leaves 40 above the splash title at 490.
constexpr float kPopUpTopOnSplash = 118;
constexpr float kPopUpButtonsTop = 244;

constexpr const char* kPolicy[] = {
    "一、本游戏是单机游戏，无需注册或登录。",
    "二、游戏不收集、不上传你的个人信息。",
    "三、存档和设置只保存在这台设备上。",
    "四、桌面版没有广告，也不会自行联网。",
};

// Takes const member functions only. The target is captured by reference, so it has to live as
// long as the button can be clicked.
template <class Target>
void OnClick(host::Button& button, Target& target, void (Target::*handler)() const) {
  button.on_click.Add(target, [&target, handler] { (target.*handler)(); });
}

// Adds a handler beside those the button already has, so one click can both call a component and
// close a panel.
void HideOnClick(host::Button& button, Object& panel) {
  button.on_click.Add(panel, [&panel] { panel.SetActive(false); });
}

Object& AddCanvas(Object& scene) {
  Object& canvas = scene.AddChild("Canvas");
  MakeCanvas(canvas);
  return canvas;
}

// Adds the hidden panel `name`, a dialog before a shade, and gives the dialog.
Object& AddPopUp(Object& parent, std::string name, float top, std::string title) {
  // The hidden object is this panel, not the dialog that is returned. To show or hide the pop-up,
  // callers must go through the dialog's parent, or the shade would be left behind.
  Object& panel = Group(parent, std::move(name));
  panel.SetActive(false);
  Shade(panel);
  const Box box{host::kScreen.centre().x - kPopUpSize.x / 2, top, kPopUpSize.x, kPopUpSize.y};
  return Dialog(panel, "Dialog", box, std::move(title));
}

// Leaves room for a row of buttons at kPopUpButtonsTop.
Object& AddPolicy(Object& parent, float top) {
  constexpr float kLineHeight = 43;
  Object& dialog = AddPopUp(parent, "policy", top, "隐私说明");
  // The four clauses start at 56, 99, 142 and 185. The last ends at 228, 16 above the buttons, so
  // a fifth would run into them.
  Box line{72, 56, 520, kLineHeight};
  for (const char* clause : kPolicy) {
    Text(dialog, "Clause", line, clause, Left(26));
    line.y += kLineHeight;
  }
  return dialog;
}

// The title picture, and a footer that the publisher's application may reword or hide.
void AddTitlePage(Object& page) {
  Picture(page, "Backdrop", Whole(page), "Art/UI/title");
  TitleName(page);
  host::Label& name = Text(page, "GameName", {24, 672, 400, 32},
                           host::Format("{} · {}", kTitle, kSubtitle), Left(20, kPaper));
  // The component sits on the label's own object and is handed the label to work on.
  name.object().Add<GameName>().EmailNum = &name;
}

void AddWelcome(Object& canvas) {
  Object& welcome = Group(canvas, ShowYs::kWelcomeScreen);
  Object& page = Group(welcome, "Page");
  // Made after the page so that its shade lies over it. The page may still be filled later, since
  // its place among the children is already set.
  Object& policy = AddPolicy(welcome, kPopUpTopOnTitlePage);
  HideOnClick(TextButton(policy, "Close", {210, kPopUpButtonsTop, 220, 64}, "知道了", Tone::Green),
              *policy.parent());

  AddTitlePage(page);
  OnClick(TextButton(page, "Enter", kMainButton, "进入游戏", Tone::Red, 36), welcome.Add<ShowAD>(),
          &ShowAD::首页);
  // The policy button gets no click handler here; it is only handed to ShowYs.
  welcome.Add<ShowYs>().ys =
      &TextButton(page, "Policy", {550, 590, 180, 60}, "隐私说明", Tone::Lacquer);
}

void AddSplash(Object& canvas) {
  Object& splash = Picture(canvas, "Splash", Whole(canvas), "Art/Publisher/splash").object();
  splash.Add<host::Surface>();  // The welcome screen waits behind it.
  splash.Add<Splansh2024>();

  Group(splash, "Sparks")
      .Add<host::Particles>(host::Particles::Recipe{.sprite = "Art/World/mote",
                                                    .size = {9, 9},
                                                    .count = 24,
                                                    .area = {-40, -250, 110, 70},
                                                    .seconds = 2,
                                                    .velocity = {18, -70},
                                                    .sway = 4,
                                                    .additive = true});
  Text(splash, "Title", {340, 490, 600, 120}, kTitle, Outlined(92, kPaleGold));
  Text(splash, "Subtitle", {340, 616, 600, 40}, kSubtitle, Centred(28, kGold));

  Object& policy = AddPolicy(splash, kPopUpTopOnSplash);
  TextButton(policy, "Quit", {80, kPopUpButtonsTop, 220, 64}, "退出游戏", Tone::Lacquer)
      .on_click.Add(splash, host::Quit);
  // Hides the whole splash and not just the pop-up, which brings the welcome screen into view.
  HideOnClick(
      TextButton(policy, "Agree", {340, kPopUpButtonsTop, 220, 64}, "同意并继续", Tone::Red),
      splash);
}

void BuildSplashScene(Object& scene) {
  Object& canvas = AddCanvas(scene);
  // The welcome has to be added first, so that the splash covers it.
  AddWelcome(canvas);
  AddSplash(canvas);
}

void AddAdverts(Object& page, ShowAD& adverts) {
  OnClick(TextButton(page, "Advert", {650, 590, 170, 60}, "广告", Tone::Blue), adverts,
          &ShowAD::Show_JL);
  Object& note =
      Text(page, "NoAdverts", {650, 652, 170, 30}, "桌面版没有广告", Outlined(18)).object();

  // These mean something only inside the publisher's application, which says when to show them.
  Object& services = Group(page, "Services");
  services.SetActive(false);
  OnClick(TextButton(services, "More", {1096, 24, 160, 56}, "更多推荐", Tone::Lacquer, 22), adverts,
          &ShowAD::ShowCustomAd);
  OnClick(TextButton(services, "Clean", {1096, 92, 160, 56}, "清除数据", Tone::Lacquer, 22),
          adverts, &ShowAD::CleanPackageData);
  // When the event fires, the note about missing adverts gives way to the service buttons. Both
  // are children of the page that owns the handler, so the captured references last as long as it
  // does.
  page.Add<TalvaEventByAnd>().ue.Add(page, [&note, &services] {
    note.SetActive(false);
    services.SetActive(true);
  });
}

// The panel's shade covers every other button, so the only way on is the one that resumes.
void AddEyeCare(Object& canvas, host::Button& opener) {
  // The component sits on the holder, which stays active, while the panel inside it starts hidden.
  Object& holder = Group(canvas, "EyeCare");
  HuYan& eye_care = holder.Add<HuYan>();
  OnClick(opener, eye_care, &HuYan::开启护眼);

  Object& dialog = AddPopUp(holder, "Panel", kPopUpTopOnTitlePage, "护眼休息");
  Picture(dialog, "MoonGate", {56, 48, 176, 176}, "Art/UI/moon_gate");
  Picture(dialog, "Adviser", {62, 52, 164, 164}, Portrait("诸葛亮"));
  Text(dialog, "Advice", {270, 58, 330, 150},
       "主公，久视伤神。\n且望一望远处，\n歇息片刻再战不迟。", Left(30));
  host::Button& resume =
      TextButton(dialog, "Resume", {210, kPopUpButtonsTop, 220, 64}, "休息好了", Tone::Green);
  // One click does two things: it tells the component to go on and closes the panel. Without the
  // second, the shade would still block the page.
  OnClick(resume, eye_care, &HuYan::游戏继续);
  HideOnClick(resume, *dialog.parent());
}

void BuildHomeScene(Object& scene) {
  Object& canvas = AddCanvas(scene);
  Object& page = Group(canvas, "Page");
  AddTitlePage(page);
  ShowAD& adverts = page.Add<ShowAD>();
  adverts.isEnableShow = true;

  host::Button& start = TextButton(page, "Start", kMainButton, "开始游戏", Tone::Red, 36);
  // Start has two handlers, one on the advert component and one on homeSrc, and a click reaches
  // both.
  OnClick(start, adverts, &ShowAD::StartGame);
  OnClick(start, page.Add<homeSrc>(), &homeSrc::开始游戏);
  TextButton(page, "Back", {24, 24, 120, 56}, "返回", Tone::Lacquer, 22).on_click.Add(page, [] {
    host::scenes::Load(kSplashScene);
  });
  AddAdverts(page, adverts);
  // The eye-care panel is added to the canvas after the page, so its shade lies over all of the
  // page's buttons, this one included.
  AddEyeCare(canvas, TextButton(page, "Rest", {460, 590, 170, 60}, "护眼", Tone::Green));
}

}  // namespace

void AddPublisherScenes(host::Library& library) {
  // Only the builders are handed over here. The "Back" button loads its scene by the same
  // constant, so the two names cannot drift apart.
  library.AddScene(kSplashScene, BuildSplashScene);
  library.AddScene(std::string(kHomeScene), BuildHomeScene);
}

}  // namespace content
