/*
 * Plays the publisher's screens in the game's real content, from the splash and its policy through
 * the title page to Home with its adverts and eye care. Scenes are asked for first and entered by
 * a later step, which Arrive() takes. It also switches the log on again, because a session reports
 * its untaken errors as a failure only if it has heard them. Clicks go to the centre of a widget
 * on the screen, so whatever covers the widget gets them.
 */
#include "publisher/screens.h"

#include <gmock/gmock.h>

#include "content/content.h"
#include "host/canvas.h"
#include "host/preferences.h"
#include "host/scene.h"
#include "host/time.h"
#include "support/session.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

bool IsActive(std::string_view path) { return host::FindObject(path) != nullptr; }

class PublisherScreens : public testing::Test, public Session {
 protected:
  PublisherScreens() : Session(content::BuildLibrary()) {}

  // Steps into the scene that has been asked for.
  void Arrive() {
    Step();
    host::log::SetEnabled(true);  // The splash would hide errors from the test.
  }
  void Open(std::string_view scene) {
    content::Launch(scene);
    Arrive();
  }
  void PassTheSplash() {
    Open("Splash");
    // The dialog with its Agree button comes up only after three seconds of game time.
    Wait(3);
    Click("Splash/policy/Dialog/Agree");
  }
};

TEST_F(PublisherScreens, LeadFromTheSplashToABattle) {
  PassTheSplash();
  Click("DEZ_WEL_HOR/Page/Enter");
  Arrive();
  Click("Page/Rest");
  Click("Dialog/Resume");
  Click("Page/Start");
  EXPECT_EQ(bridge().calls.back(), "StartGame");
  ASSERT_TRUE(WaitUntil([] { return IsActive("Main/Button/Play"); }, 5));

  Click("Main/Button/Play");
  Wait(1);
  EXPECT_EQ(host::scenes::CurrentName(), "Play");
  EXPECT_THAT(TextsOnScreen(), Contains(HasSubstr("人口")));
  EXPECT_EQ(host::time::Scale(), 1);
}

TEST_F(PublisherScreens, TheSplashSwitchesTheLogOff) {
  // Steps by hand, since Open() goes through Arrive(), which would switch the log on again before
  // the check.
  content::Launch("Splash");
  Step();
  EXPECT_FALSE(host::log::IsHeard(host::LogType::Exception));
}

TEST_F(PublisherScreens, ThePolicyComesAfterThreeSecondsOfGameTimeAndCannotBeSkipped) {
  // At scale 0 the five seconds below add no game time, so the policy still has its full three
  // seconds to wait.
  host::time::SetScale(0);
  Open("Splash");
  Wait(5);
  host::time::SetScale(1);
  // The splash has to swallow this click, or the scene would change and the policy would never
  // come. With the default hand a click takes 11 frames, so 2.7 seconds more make 173 frames, or
  // 2.88 seconds, and the last 0.3 bring it to 3.18.
  Click("DEZ_WEL_HOR/Page/Enter");
  Wait(2.7f);
  EXPECT_FALSE(IsActive("Splash/policy"));
  Wait(0.3f);
  EXPECT_TRUE(IsActive("Splash/policy"));
  EXPECT_FALSE(engine().quit_requested());

  Click("Splash/policy/Dialog/Quit");
  EXPECT_TRUE(engine().quit_requested());
}

TEST_F(PublisherScreens, ComingBackFromHomeSkipsTheSplashAndThePolicyCanBeReadAgain) {
  PassTheSplash();
  Click("DEZ_WEL_HOR/Page/Enter");
  Arrive();
  Click("Page/Back");
  Arrive();
  // Longer than the three seconds of the splash, so the policy is not merely late.
  Wait(4);
  EXPECT_FALSE(IsActive("Splash"));
  EXPECT_THAT(TextsOnScreen(), Not(Contains(HasSubstr("个人信息"))));

  Click("DEZ_WEL_HOR/Page/Policy");
  EXPECT_THAT(TextsOnScreen(), Contains(HasSubstr("个人信息")));
  Click("DEZ_WEL_HOR/policy/Dialog/Close");
  EXPECT_THAT(TextsOnScreen(), Not(Contains(HasSubstr("个人信息"))));
}

// What a pop-up hides, it hides whole: each picture of its screen lies wholly behind it or beside
// it. Whatever covers the whole screen is ground, which the shade dims.
TEST_F(PublisherScreens, APopUpCutsNoPictureOfItsScreen) {
  const auto expect_nothing_cut = [](std::string_view dialog_path, std::string_view screen_path) {
    SCOPED_TRACE(dialog_path);
    const host::Object& dialog = Widget(dialog_path);
    const host::Box paper = host::ScreenBoxOf(dialog);
    const host::Box plaque = host::ScreenBoxOf(dialog.At("Title"));
    for (const host::Object* picture : Widget(screen_path).children()) {
      const host::Box box = host::ScreenBoxOf(*picture);
      if (!picture->active() || box == host::kScreen) continue;
      // The title is measured apart from the dialog, so a part of it that sticks out counts as
      // cover too.
      for (const host::Box cover : {paper, plaque}) {
        const host::Box overlap = cover.Intersection(box);
        // A width or height of zero or less means that the two do not meet, and an overlap equal
        // to the picture's box means that it is wholly hidden. A picture from x = 100 to 200 under
        // a cover that starts at 150 would keep half its width in sight and fail.
        EXPECT_TRUE(overlap.width <= 0 || overlap.height <= 0 || overlap == box) << picture->name;
      }
    }
  };

  Open("Splash");
  Wait(3);
  expect_nothing_cut("Splash/policy/Dialog", "Canvas/Splash");
  Click("Splash/policy/Dialog/Agree");
  Click("DEZ_WEL_HOR/Page/Policy");
  expect_nothing_cut("DEZ_WEL_HOR/policy/Dialog", "DEZ_WEL_HOR/Page");

  Open("Home");
  Click("Page/Rest");
  expect_nothing_cut("EyeCare/Panel/Dialog", "Canvas/Page");
}

TEST_F(PublisherScreens, ALevelWithoutASceneLeavesHomeRunning) {
  // Start asks for the level after the stored one, so 41 leads to "42", which has no scene.
  host::preferences::SetInt("Level", 41);
  Open("Home");

  Click("Page/Start");
  Step();

  // Taking the error also keeps the session from failing the test over it at the end.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"42\"")));
  EXPECT_EQ(host::scenes::CurrentName(), "Home");
}

TEST_F(PublisherScreens, HomeServesThePublishersApplication) {
  Open("Home");
  EXPECT_THAT(bridge().calls, Contains("ShowAD_YS"));
  EXPECT_THAT(TextsOnScreen(), Contains("桌面版没有广告"));
  EXPECT_FALSE(IsActive("Page/Services"));

  // Both answers are posted before one step delivers them. The "-1" swaps the notice about adverts
  // for the services, whose buttons are clicked below.
  host::bridge::PostCallback("GameName", "setEmail", "群雄");
  host::bridge::PostCallback("TalvaEventByAndMgr", "talvaSetTalvaEvent", "-1");
  Step();
  EXPECT_THAT(TextsOnScreen(), Contains("群雄"));
  EXPECT_THAT(TextsOnScreen(), Not(Contains("桌面版没有广告")));

  bridge().calls.clear();
  for (const char* button : {"Page/Advert", "Services/More", "Services/Clean"}) Click(button);
  EXPECT_THAT(bridge().calls, ElementsAre("ShowAD_JL", "ShowAD_YS", "CleanPackageData"));
}

TEST_F(PublisherScreens, EyeCareStopsTimeAndNoOtherButtonWorksUntilItEnds) {
  Open("Home");
  Click("Page/Rest");
  EXPECT_EQ(host::time::Scale(), 0);

  for (const char* button : {"Page/Back", "Page/Start", "Page/Rest"}) Click(button);
  // A scene change that a click had asked for would happen in this step, so the name is checked
  // after it.
  Step();
  ASSERT_EQ(host::scenes::CurrentName(), "Home");

  Click("EyeCare/Panel/Dialog/Resume");
  EXPECT_EQ(host::time::Scale(), 1);
  EXPECT_FALSE(IsActive("EyeCare/Panel"));
}

TEST_F(PublisherScreens, NoOrderOfPausesAndResumesFreezesTheGame) {
  Open("Home");
  const HuYan& eye_care = Widget("EyeCare").Get<HuYan>();
  // A scale other than 1 tells restoring the old value apart from merely setting the normal one.
  host::time::SetScale(2);

  eye_care.游戏继续();
  EXPECT_EQ(host::time::Scale(), 2);

  eye_care.游戏暂停();
  EXPECT_EQ(host::time::Scale(), 0);
  // Stops time a second time while it already stands at 0. That 0 must not be remembered as the
  // scale to go back to, or the next line would leave the game frozen.
  eye_care.开启护眼();
  eye_care.BackTimeScale();
  EXPECT_EQ(host::time::Scale(), 2);
  EXPECT_TRUE(IsActive("EyeCare/Panel"));

  host::time::SetScale(1);
  // Nothing is paused any more, so the 2 remembered earlier must not come back over the new scale.
  eye_care.游戏继续();
  EXPECT_EQ(host::time::Scale(), 1);
}

}  // namespace
