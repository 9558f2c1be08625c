/*
 * Plays the menu as a player would and checks what comes out: panels on show, sounds, warnings and
 * infos, the draw list and the volumes. The tests build a Menu, move through its pages with Open
 * and Close, and read the record with the Take calls, which hand over what has gathered since the
 * last such call; dropping one's result clears the way for an exact match. Rebuild swaps in a new
 * canvas to show what is read back from the tables and saves. LookOf judges a button by the items
 * drawn for it.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/messages.h"
#include "core/save_manager.h"
#include "host/image.h"
#include "host/storage.h"
#include "menu_view.h"
#include "ui/ui_manager.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

TEST(MainMenu, EveryPageOpensAndClosesAgain) {
  const struct {
    std::string name;
    // What closing the page should sound like; of the six, Setting and Instruction click and the
    // others close in silence.
    Texts close_sounds;
  } pages[] = {{"Shop", {}},        {"Setting", {"单击"}}, {"Instruction", {"单击"}},
               {"Leaderboard", {}}, {"Achievement", {}},   {"Map", {}}};
  Menu menu;
  // Also empties the record, so that the first page is held to exactly one click.
  EXPECT_THAT(menu.TakeSounds(), Contains("主界面BGM"));

  for (const auto& page : pages) {
    SCOPED_TRACE(page.name);
    // Open clicks a button of the Main panel, so going on without that panel would only blur the
    // failure.
    ASSERT_THAT(menu.ShownPanels(), ElementsAre("Main"));
    menu.Open(page.name);
    EXPECT_THAT(menu.ShownPanels(), ElementsAre(page.name));
    EXPECT_THAT(menu.TakeSounds(), ElementsAre("单击"));

    menu.Close(page.name);
    EXPECT_EQ(menu.TakeSounds(), page.close_sounds);
  }
  EXPECT_THAT(menu.ShownPanels(), ElementsAre("Main"));
}

TEST(MainMenu, APageCutsNoneOfTheTitlesFiguresInHalf) {
  Menu menu;
  // Counts unit pictures whose middle is visible within their own clip but lies outside the page.
  // A figure cut by the page's edge with its middle under the page does not count.
  const auto figures_beside = [&menu](const host::Box& page) {
    int figures = 0;
    for (const host::DrawItem& item : menu.engine().Draw()) {
      const auto* sprite = std::get_if<host::SpriteDraw>(&item.shape);
      if (!sprite || !sprite->sprite.starts_with("Art/Units/")) continue;
      const host::Vec2 middle = host::Apply(sprite->transform, {0.5f, 0.5f});
      if (item.clip.Contains(middle) && !page.Contains(middle)) ++figures;
    }
    return figures;
  };
  // The default box stands for no page. Without a figure to count here, the zeros below would
  // prove nothing.
  ASSERT_GT(figures_beside({}), 0);

  for (const char* page : {"Shop", "Setting", "Instruction", "Leaderboard", "Achievement", "Map"}) {
    menu.Open(page);
    EXPECT_EQ(figures_beside(host::ScreenBoxOf(Menu::Widget(std::string(page) + "/Panel"))), 0)
        << page;
    menu.Close(page);
  }
  EXPECT_GT(figures_beside({}), 0);
}

TEST(MainMenu, PlayStartsABattle) {
  Menu menu;
  menu.TakeSounds();

  menu.Open("Play");
  EXPECT_THAT(menu.TakeSounds(), ElementsAre("单击"));
  // The new scene comes with this step, which is why the click was taken from the record on its
  // own before it.
  menu.Step();

  EXPECT_EQ(host::scenes::CurrentName(), "Play");
  EXPECT_THAT(menu.TakeSounds(), Contains("关卡BGM"));
}

TEST(MainMenu, QuitEndsTheGameSilentlyButNotFromBehindAPage) {
  Menu menu;
  menu.Open("Setting");
  // The Setting page is still open, so a click at Quit's place must not get through to it.
  menu.Open("Quit");
  EXPECT_FALSE(menu.engine().quit_requested());

  menu.Close("Setting");
  // Drops the click of closing the page, leaving the record empty for Quit itself.
  menu.TakeSounds();
  menu.Open("Quit");
  EXPECT_TRUE(menu.engine().quit_requested());
  EXPECT_THAT(menu.TakeSounds(), IsEmpty());
}

TEST(MainMenu, TheOptionalButtonsAppearOnlyWithTheirSettings) {
  {
    // The inner block ends this session before the next Menu is built.
    Menu plain;
    EXPECT_EQ(host::FindObject("Main/Button/sl"), nullptr);
    EXPECT_EQ(host::FindObject("Main/Button/tz"), nullptr);
  }
  // Records the addresses instead of opening them. It is declared before the menu, which holds a
  // pointer to it and so must be destroyed first.
  struct Browser : host::Platform {
    Texts opened;
    void OpenUrl(const std::string& url) override { opened.push_back(url); }
  } browser;
  Menu menu(
      {.settings = {.debug = true, .video_url = "https://example.org/v"}, .platform = &browser});
  // The flag has to start out false, or finding it true later would not show that the button set
  // it.
  ASSERT_FALSE(DataManager::Instance()->isSL);
  menu.TakeInfos();

  menu.Open("sl");
  menu.Open("tz");

  EXPECT_TRUE(DataManager::Instance()->isSL);
  EXPECT_THAT(browser.opened, ElementsAre("https://example.org/v"));
  EXPECT_THAT(menu.TakeInfos(), testing::IsSupersetOf({"sl", "tz"}));
}

TEST(MainMenu, TheCoinBonusHoldsForEveryLaterBattle) {
  // The debug setting alone brings the sl button. It is clicked once, before the first battle, so
  // the second round shows that the bonus lasts.
  Menu menu({.settings = {.debug = true}});
  menu.Open("sl");

  for (const char* visit : {"the first battle", "a later one"}) {
    menu.Open("Play");
    menu.Wait(1);
    EXPECT_THAT(menu.TextsOnScreen(), Contains("X 20")) << visit;
    VeskEGameManager::ChangeToMenuState::SendEventMessage();
    // Leaves time for the menu to come back, since the next round clicks its Play button.
    menu.Step(3);
  }
}

// How a button is drawn: whether its light is on, and the shade and height of its face.
struct ButtonLook {
  bool lit = false;
  float shade = 0;
  // Screen y grows downwards: a face centred at y 362 on a button centred at 360 has a drop of 2.
  float drop = 0;  // Below the button's centre.
};

// Finds the face and the light in the draw list by their sprite paths. The face is the button's
// own Image if it has one, and otherwise that of its Ground child.
ButtonLook LookOf(Session& session, const host::Object& button) {
  const host::Vec2 centre = host::ScreenBoxOf(button).centre();
  const auto* own = button.TryGet<host::Image>();
  const std::string_view face =
      own ? own->sprite.path : button.At<host::Image>("Ground").sprite.path;
  const std::string_view light = button.At<host::Image>("Hover").sprite.path;

  ButtonLook look;
  for (const host::DrawItem& item : session.engine().Draw()) {
    const auto* sprite = std::get_if<host::SpriteDraw>(&item.shape);
    if (!sprite) continue;
    const host::Vec2 middle = host::Apply(sprite->transform, {0.5f, 0.5f});
    if (glm::distance(middle, centre) > 6) continue;  // Only the middle of a framed picture.
    if (sprite->sprite == light) look.lit = true;
    // The light may have been drawn before the face, so the flag found so far is carried into the
    // new value.
    if (sprite->sprite == face) look = {look.lit, sprite->color.r, middle.y - centre.y};
  }
  return look;
}

class MenuButtons : public testing::TestWithParam<bool> {
 protected:
  bool finger() const { return GetParam(); }
  Menu menu{{.hand = {.finger = GetParam()}}};
};

// Bool gives false and then true, so the tests run with a mouse and then with a finger.
INSTANTIATE_TEST_SUITE_P(, MenuButtons, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& finger) {
                           return finger.param ? "Finger" : "Mouse";
                         });

TEST_P(MenuButtons, EachLightsUpUnderThePointerAndSinksUnderAPress) {
  const struct {
    std::string page;  // To open first.
    std::string button;
  } kButtons[] = {
      {"", "Main/Button/Play"},
      {"", "Main/Button/Map"},
      {"", "Main/Button/Quit"},
      {"Map", "Map/Button/Button_Close"},
      {"Map", "MapList/1/Button/Enter"},
      {"Shop", "Content/InfoPanel_Shop(Clone)/Button/Button_Buy"},
      {"Instruction", "Content/CardOption(Clone)"},
      {"Setting", "Setting/Button/Button_Close"},
  };
  const host::Vec2 aside{4, 4};

  for (const auto& [page, path] : kButtons) {
    SCOPED_TRACE(path);
    if (!page.empty()) menu.Open(page);
    const host::Object& button = Menu::Widget(path);
    const host::Vec2 centre = host::ScreenBoxOf(button).centre();
    const ButtonLook resting = LookOf(menu, button);
    EXPECT_FALSE(resting.lit);

    // A finger has no position until it touches, so hovering is tried with the mouse alone.
    if (!finger()) {
      menu.MoveTo(centre);
      const ButtonLook hovered = LookOf(menu, button);
      EXPECT_TRUE(hovered.lit);
      EXPECT_GT(hovered.shade, resting.shade);
      EXPECT_LT(hovered.drop, resting.drop);
    }
    menu.Press(centre);
    const ButtonLook pressed = LookOf(menu, button);
    EXPECT_TRUE(pressed.lit);
    // From a resting shade of 1, the pressed face has to fall below 0.8.
    EXPECT_LT(pressed.shade, resting.shade * 0.8f);
    EXPECT_GT(pressed.drop, resting.drop);

    // Away before letting go, which clicks nothing.
    menu.MoveTo(aside);
    menu.Release();
    EXPECT_FALSE(LookOf(menu, button).lit);
    if (!page.empty()) menu.Close(page);
  }
}

TEST(MenuMachine, BothFlagsMakeAMenuWhichAWinOnlyWarns) {
  Menu menu;
  // The edit runs before the canvas wakes, so the manager already finds _isPlay set when it sets
  // itself up.
  menu.Rebuild([](host::Object& canvas) { canvas.Get<UIManager>()._isPlay = true; });
  menu.TakeWarnings();

  VeskEGameManager::ChangeToWinState::SendEventMessage();

  EXPECT_THAT(menu.TakeWarnings(), ElementsAre("状态 Win 不存在"));
  EXPECT_THAT(menu.ShownPanels(), ElementsAre("Main"));
}

TEST(MenuMachine, APanelWithoutACanvasSpoilsOnlyItsOwnPage) {
  Menu menu;
  // Hides and renames the real page, then puts a bare object without a Canvas under its old name.
  menu.Rebuild([](host::Object& canvas) {
    canvas.At("Shop").SetActive(false);
    canvas.At("Shop").name = "Unused";
    canvas.AddChild("Shop");
  });
  EXPECT_THAT(menu.TakeWarnings(), Contains("面板 Shop 上未找到 Canvas 组件！").Times(7));
  EXPECT_THAT(menu.TakeErrors(), ElementsAre(HasSubstr("Shop")));

  menu.Open("Map");
  menu.Close("Map");
  menu.Open("Shop");

  EXPECT_THAT(menu.TakeWarnings(), ElementsAre("未找到对应状态的面板: Shop"));
  // Main has made way for a page that cannot be shown, and no panel takes its place.
  EXPECT_THAT(menu.ShownPanels(), IsEmpty());
}

// Looks the bar up at each call, because Rebuild destroys the canvas that an earlier reference
// points into.
host::Object& Bar(const std::string& name) {
  return Menu::Widget("Setting/Panel/MusicVolume/" + name);
}

// Takes a full bar's knob by the half that overhangs the bar, and drags it to a share of the width.
void Slide(Menu& menu, const std::string& name, float share) {
  // For a bar at x 100 with a width of 200, a share of 0.257 drags from x 310 to 151.4, and a
  // share of -0.2 ends at 60, left of the bar.
  const host::Box bar = host::ScreenBoxOf(Bar(name));
  menu.Drag({bar.x + bar.width + 10, bar.centre().y}, {bar.x + bar.width * share, bar.centre().y});
}

TEST(Settings, EachSliderSetsAndSavesItsOwnVolume) {
  Menu menu;
  menu.Open("Setting");

  Slide(menu, "BGMImage", 0.257f);
  Slide(menu, "SFXImage", -0.2f);

  EXPECT_NEAR(AudioManager::Instance()->CurrentVolume_BGM, 0.257f, 0.001f);
  EXPECT_EQ(AudioManager::Instance()->CurrentVolume_SFX, 0);
  EXPECT_NEAR(SaveManager::Instance()->Other->GetData().MusicVolume_BGM, 0.257f, 0.001f);
  for (const char* moment : {"at once", "on a new canvas"}) {
    SCOPED_TRACE(moment);
    // 25.7 per cent is cut to 25, not rounded to 26.
    EXPECT_EQ(Menu::Text(Bar("BGMImage"), "VolumeText"), "25");
    EXPECT_EQ(Menu::Text(Bar("SFXImage"), "VolumeText"), "0");
    // The fill stands 0.03 above the volume: 0.257 gives 0.287, and silence still gives 0.03.
    EXPECT_NEAR(Bar("BGMImage").Get<host::Image>().fill(), 0.287f, 0.001f);
    EXPECT_FLOAT_EQ(Bar("SFXImage").Get<host::Image>().fill(), 0.03f);
    menu.Rebuild();
  }
}

TEST(Settings, AnAbsurdSavedVolumeShowsAsFullOrSilent) {
  Menu menu;
  // As a percentage this would be 1e32, far beyond an int, so the text depends on the value being
  // limited to the range from 0 to 100.
  AudioManager::Instance()->SetBGMVolume(1e30f);
  AudioManager::Instance()->SetSFXVolume(-3);
  menu.Rebuild();

  EXPECT_EQ(Menu::Text(Bar("BGMImage"), "VolumeText"), "100");
  EXPECT_EQ(Menu::Text(Bar("SFXImage"), "VolumeText"), "0");
}

TEST(Settings, LookingAtThemSavesNothing) {
  Menu menu;
  const auto save = host::settings().data_dir / "ArchiveData_Other.json";
  // Lets pending writes finish first, so that the file is there to remove and no earlier write
  // brings it back.
  host::storage::Flush();
  ASSERT_TRUE(std::filesystem::remove(save));

  menu.Rebuild();
  menu.Open("Setting");
  // One for the music and one for the sound effects, both still at their full starting volume.
  EXPECT_THAT(menu.TextsOnScreen(), Contains("100").Times(2));
  menu.Close("Setting");

  EXPECT_FALSE(std::filesystem::exists(save));
}

}  // namespace
