/*
 * Runs the built program as a process of its own, mostly on a virtual display, and judges it by
 * its printed lines, its exit status and the files it leaves. For the runs that need clicks, a
 * Game without a window is played first to find out where the widgets are, and those points are
 * then clicked in the real one. Sounds named in the output serve as milestones. The faulty runs
 * compare the whole output with one pattern, so an extra or repeated line fails them as well.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "host/canvas.h"
#include "host/files.h"
#include "support/game.h"
#include "ui/hud_view.h"
#include "window/running_game.h"
#include "window/virtual_display.h"

namespace {

using host::Vec2;
using hud::CentreOf;
using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

// Matches the output as a whole: a second line would fail, as would a missing line end.
const auto kOneLine = MatchesRegex("fenghuo: [^\n]+\n");

class Program : public testing::Test {
 protected:
  // A copy of the game whose files are links to the real ones, which a test may replace.
  std::filesystem::path CopyOfTheGame() const {
    const std::filesystem::path copy = data_.path() / "copy";
    const std::filesystem::path program(FENGHUO_PROGRAM);
    std::filesystem::create_directories(copy / "bin");
    std::filesystem::copy_file(program, copy / "bin/fenghuo");
    // Two levels up from the program: /a/bin/fenghuo has its assets in /a/share/fenghuo.
    const std::filesystem::path assets = program.parent_path().parent_path() / "share/fenghuo";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
      // Keeps the layout of folders, so Art/UI/title.png lies at the same place below the copy. A
      // folder is visited before its contents and so exists by the time its links are made.
      const std::filesystem::path there =
          copy / "share/fenghuo" / entry.path().lexically_relative(assets);
      if (entry.is_directory()) {
        std::filesystem::create_directories(there);
      } else {
        // Folders are real and files are links, so a test can remove a link and put its own file
        // there without touching the original.
        std::filesystem::create_symlink(entry.path(), there);
      }
    }
    return copy;
  }

  // Where to click, in the menu, to open the settings, set the music at half, close them and quit.
  // A run without a window tells where the widgets are.
  struct Clicks {
    Vec2 settings, half_volume, close, quit;
  };
  // The points for the title are taken before the tap, and those on the settings page after it,
  // once the page is open. The middle of the volume bar is half volume.
  static Clicks MusicAtHalfThenQuit() {
    Game plan = Game::InMenu();
    Clicks clicks{.settings = CentreOf("Main/Button/Setting"),
                  .quit = CentreOf("Main/Button/Quit")};
    plan.Tap(clicks.settings);
    clicks.half_volume = CentreOf("Setting/Panel/MusicVolume/BGMImage");
    clicks.close = CentreOf("Setting/Button/Button_Close");
    return clicks;
  }

  VirtualDisplay display_;
  TempDir data_;
};

TEST_F(Program, AVolumeSurvivesQuittingAndStartingAgain) {
  const auto [settings, half_volume, close, quit] = MusicAtHalfThenQuit();

  RunningGame first(data_.path());
  EXPECT_TRUE(first.HasSaid("主界面BGM at volume 1.0"));
  // Gives the window another shape than the one planned for; the same points must still hit their
  // widgets.
  first.Resize({700, 600});
  ASSERT_TRUE(first.ClickUntilHeard({settings}, "单击"));
  first.Click(half_volume);
  ASSERT_TRUE(first.Insist({close, quit}, [&] { return first.HasEnded(); }));
  EXPECT_EQ(first.ExitStatus(), 0);

  // Uses the same data folder, which is all that the two runs have in common.
  RunningGame second(data_.path());
  EXPECT_TRUE(second.HasSaid("主界面BGM at volume 0.5"));
  second.CloseWindow();
  EXPECT_EQ(second.ExitStatus(), 0);
}

TEST_F(Program, AChangeThatCannotBeWrittenIsToldAsItQuits) {
  const auto [settings, half_volume, close, quit] = MusicAtHalfThenQuit();

  // Started before the folder below is made, because that folder's name contains the process id.
  RunningGame game(data_.path());
  game.Expect("ArchiveData_Other.json: not saved: a folder stands at");
  // Where the game would write the sound settings' new text first.
  std::filesystem::create_directory(data_.path() /
                                    host::Format("ArchiveData_Other.json.{}.tmp", game.id()));
  ASSERT_TRUE(game.ClickUntilHeard({settings}, "单击"));
  game.Click(half_volume);
  ASSERT_TRUE(game.Insist({close, quit}, [&] { return game.HasEnded(); }));

  // The failed save is told, but quitting still counts as a success.
  EXPECT_EQ(game.ExitStatus(), 0);
  EXPECT_THAT(game.Output(), HasSubstr("ArchiveData_Other.json: not saved: a folder stands at"));
}

class ProgramAtSize : public Program, public testing::WithParamInterface<const char*> {};
// 1280x720 has the shape of the logical screen, while 1100x450 is wider and needs the clicks
// placed differently.
INSTANTIATE_TEST_SUITE_P(, ProgramAtSize, testing::Values("1280x720", "1100x450"),
                         [](const auto& each) { return each.param; });

TEST_P(ProgramAtSize, AHeroIsBoughtAndFightsThroughToTheNextPreparation) {
  // The seed is the same 7 that the real program gets below, so the offers and the blocked tiles
  // found here are there too.
  Game plan = Game::InMenu({.settings = {.seed = 7}});
  const Vec2 play = CentreOf("Main/Button/Play");
  plan.Tap(play);
  plan.Step(3);
  ASSERT_TRUE(plan.AwaitPreparation());
  const Vec2 offer = host::ScreenBoxOf(Game::Widget(hud::kOffers).child(0)).centre();
  const Vec2 start = CentreOf(hud::kStart);
  Vec2 cell{0};
  // Tries the rows 0 to 7 of column 3 until a hero stands; cell is then the place that accepted
  // it, and the real game is clicked there.
  for (float row = 0; row < 8 && Game::Heroes().empty(); ++row) {  // A tile may be in the way.
    cell = Game::PointOf({3, row});
    plan.Tap(offer);
    plan.Tap(cell);
    plan.Wait(hud::kSlideSeconds);
  }

  RunningGame game(data_.path(), {"--seed", "7", "--size", GetParam()});
  ASSERT_TRUE(game.ClickUntilHeard({play}, "关卡BGM"));
  ASSERT_TRUE(game.ClickUntilHeard({offer, cell}, "摆放"));
  ASSERT_TRUE(game.ClickUntilHeard({start}, "交互"));

  // The gong opens each preparation.
  const std::size_t fight_begins = game.Output().find("交互");
  EXPECT_TRUE(Eventually(
      [&] {
        // Searches from the fight onwards, as the gong of the first preparation is already in the
        // output. A game that has ended also stops the wait, instead of using up the four minutes.
        return game.Output().find("铜锣", fight_begins) != std::string::npos || game.HasEnded();
      },
      std::chrono::minutes(4)));
  EXPECT_TRUE(game.HasSaid("Sound/受击"));
  game.CloseWindow();
  EXPECT_EQ(game.ExitStatus(), 0);
}

TEST_F(Program, WithoutSoundOrAPlaceForSavesItSaysSoOnceAndRuns) {
  // A plain file where a folder is needed, so that no folder for saves can be made below it.
  const std::filesystem::path file = data_.path() / "file";
  ASSERT_FALSE(host::files::Replace(file, ""));
  Process game({"env", "SDL_AUDIODRIVER=none", FENGHUO_PROGRAM, "--data-dir", file / "saves"});

  ASSERT_TRUE(Eventually([&] { return game.HasSaid("no audio device"); }));
  EXPECT_FALSE(game.HasEnded());
  // The complaint about the saves comes before the one about sound, so both are there once the
  // second has been seen.
  EXPECT_THAT(
      game.Output(),
      MatchesRegex("fenghuo: [^\n]*/file/saves: cannot be written to \\(Not a directory\\); "
                   "ArchiveData_Shop.json is not saved, nor is any other save\n"
                   "fenghuo: no audio device[^\n]*\n"));
}

TEST_F(Program, WithoutVerboseItSaysOnceWhatWentWrongWithEachFile) {
  const std::filesystem::path copy = CopyOfTheGame();
  const std::filesystem::path title = copy / "share/fenghuo/Art/UI/title.png";
  // Removes the link first, so that the broken picture is a new file in the copy.
  std::filesystem::remove(title);
  ASSERT_FALSE(host::files::Replace(title, "not a picture"));
  // With no writer, a pipe would hold the game in its opening.
  const std::filesystem::path music = copy / "share/fenghuo/Sound/BGM/主界面BGM.ogg";
  std::filesystem::remove(music);
  ASSERT_EQ(::mkfifo(music.c_str(), 0600), 0);

  const std::filesystem::path saves = data_.path() / "saves";
  std::filesystem::create_directory(saves);
  ASSERT_EQ(::mkfifo((saves / "ArchiveData_Shop.json").c_str(), 0600), 0);
  // A file without an end, which must be refused by its kind and not read through.
  std::filesystem::create_symlink("/dev/zero", saves / "ArchiveData_Map.json");
  // A byte that is not UTF-8, which the parser quotes.
  ASSERT_FALSE(host::files::Replace(saves / "ArchiveData_Other.json", "{\"MusicVolume_BGM\":\x87"));
  Process game({"env", "SDL_AUDIODRIVER=dummy", copy / "bin/fenghuo", "--data-dir", saves});

  // The music's line is the last of the five expected, so the others are out by then.
  ASSERT_TRUE(Eventually([&] { return game.HasSaid("BGM.ogg") || game.HasEnded(); }));
  std::this_thread::sleep_for(std::chrono::seconds(2));  // The menu draws it again and again.
  EXPECT_FALSE(game.HasEnded());
  // One line for each of the five faults, in the order they are met. The four backslashes before
  // x87 stand for one in the output, where the bad byte is written out as text.
  EXPECT_THAT(game.Output(),
              MatchesRegex("fenghuo: [^\n]*/saves/ArchiveData_Shop.json: cannot be read \\(not a "
                           "regular file\\); defaults used, and nothing is saved over it\n"
                           "fenghuo: [^\n]*/saves/ArchiveData_Map.json: cannot be read \\(not a "
                           "regular file\\); defaults used, and nothing is saved over it\n"
                           "fenghuo: [^\n]*/saves/ArchiveData_Other.json: damaged \\([^\n]+ "
                           "'\"MusicVolume_BGM\":\\\\x87'\\); "
                           "kept as ArchiveData_Other.json.bad, defaults used\n"
                           "fenghuo: [^\n]*/Art/UI/title.png: [^\n]+; not shown\n"
                           "fenghuo: [^\n]*/主界面BGM.ogg: not a regular file; not played\n"));
  // The pipe and the link are still what they were, so nothing was saved over them.
  EXPECT_EQ(std::filesystem::status(saves / "ArchiveData_Shop.json").type(),
            std::filesystem::file_type::fifo);
  EXPECT_TRUE(std::filesystem::is_symlink(saves / "ArchiveData_Map.json"));
}

TEST_F(Program, ADamagedSkeletonIsToldInOneLine) {
  const std::filesystem::path copy = CopyOfTheGame();
  const std::filesystem::path skeleton = copy / "share/fenghuo/Skeletons/unit.json";
  std::filesystem::remove(skeleton);
  // The text is 22 characters long and breaks off inside the list, so the parser reports column
  // 23, just past its end.
  ASSERT_FALSE(host::files::Replace(skeleton, R"({"unit": 1, "bones": [)"));
  // Starting in the battle brings up units, which need the skeleton, without a click through the
  // menu.
  Process game({"env", "SDL_AUDIODRIVER=dummy", copy / "bin/fenghuo", "--data-dir",
                data_.path() / "saves", "--scene", "Play"});

  ASSERT_TRUE(Eventually([&] { return game.HasSaid("unit.json") || game.HasEnded(); }));
  std::this_thread::sleep_for(std::chrono::seconds(2));  // More units come without a figure.
  EXPECT_FALSE(game.HasEnded());
  EXPECT_THAT(game.Output(), MatchesRegex("fenghuo: [^\n]*/Skeletons/unit.json: parse error at "
                                          "line 1, column 23: [^\n]+; not shown\n"));
  // The parser's own exception name must not reach the player.
  EXPECT_THAT(game.Output(), Not(HasSubstr("json.exception")));
}

TEST(BadStart, GivesOneLineAndFails) {
  const TempDir data;
  // The first two options are faulty and are told as such although there is no display either, so
  // options are checked first. The third is accepted and fails only at the window.
  const std::pair<const char*, const char*> cases[] = {
      {"--colour", "--colour"}, {"--scene=Attic", "Attic"}, {"--debug", "no display"}};
  for (const auto& [option, reason] : cases) {
    Process game({"env", "-u", "DISPLAY", "-u", "SDL_VIDEODRIVER", "WAYLAND_DISPLAY=none",
                  FENGHUO_PROGRAM, "--data-dir", data.path(), option});
    EXPECT_EQ(game.ExitStatus(), 1);
    EXPECT_THAT(game.Output(), AllOf(kOneLine, HasSubstr(reason)));
  }
}

// The copied program looks for its files relative to its own place, here in the data folder, and
// must name that path when they are not there.
TEST_F(Program, CopiedWithoutItsFilesItSaysWhereItLookedAndFails) {
  const std::filesystem::path copy = data_.path() / "bin/fenghuo";
  std::filesystem::create_directory(copy.parent_path());
  std::filesystem::copy_file(FENGHUO_PROGRAM, copy);
  Process game({copy, "--data-dir", data_.path() / "saves"});
  EXPECT_EQ(game.ExitStatus(), 1);
  EXPECT_THAT(game.Output(), AllOf(kOneLine, HasSubstr((data_.path() / "share/fenghuo").string())));
}

}  // namespace
