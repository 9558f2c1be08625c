/*
 * Feeds log entries to the overlay component and checks its three outputs: the text on its label,
 * the caption of its heal button, and the log file with the reporter process that receives it. The
 * first test goes through the host log, the last calls the handler directly on a faked clock and
 * process launcher.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "core/exception_handle.h"
#include "host/files.h"
#include "host/scene.h"
#include "support/session.h"

namespace {

using host::LogType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// The flag and the label are set in the template's builder, so the overlay is complete when
// Instantiate returns.
Exception_handle& AddOverlay(bool shows_errors) {
  const host::Template overlay("Overlay", [shows_errors](host::Object& root) {
    Exception_handle& handle = root.Add<Exception_handle>();
    handle.IsHandler = shows_errors;
    handle.exepat_txt = &root.Add<host::Label>();
  });
  return host::Instantiate(overlay).Get<Exception_handle>();
}

TEST(DebugOverlay, ShowsOnlyTheLastErrorAndOnlyWhenAskedTo) {
  Session session;
  const Exception_handle& shown = AddOverlay(true);
  const Exception_handle& quiet = AddOverlay(false);

  host::log::Write({LogType::Exception, "boom", "Archer"});
  EXPECT_EQ(shown.exepat_txt->text,
            "LogType:Exception\n[exception message]:boom\n[stack trace]：Archer");

  host::log::Error("worse");
  // The warning comes after the error and must not replace its text; the error did replace "boom",
  // so entries are not appended.
  host::log::Warning("mild");
  EXPECT_EQ(shown.exepat_txt->text, "LogType:Error\n[exception message]:worse\n[stack trace]：");
  EXPECT_EQ(quiet.exepat_txt->text, "");
  session.TakeErrors();
}

TEST(DebugOverlay, TheHealButtonNamesWhatItsNextPressDoes) {
  Session session;
  Exception_handle& overlay = AddOverlay(false);
  host::Label& label = overlay.object().AddChild("Heal").Add<host::Label>();
  bool heals = false;
  // The callback flips the state and returns the new one: the first press gives true, so the
  // caption turns to 不恢复, the opposite action.
  overlay.WireHealToggle(label, [&] { return heals = !heals; });

  overlay.SSS();
  EXPECT_EQ(label.text, "不恢复");
  overlay.SSS();
  EXPECT_EQ(label.text, "恢复");
}

TEST(DebugOverlay, TheFileLoggerWritesADatedFileAndHandsItToTheReporter) {
  using namespace std::chrono;
  // Fixes the clock and records process starts instead of making them. 21:06:07 UTC on 4 March
  // plus 8 hours is 05:06:07 on 5 March, so the file name and the entry must both use local time.
  // Declared before the session, which holds a pointer to it.
  struct : host::Platform {
    std::vector<std::pair<std::filesystem::path, std::string>> started;

    Time Now() const override { return sys_days(2039y / 3 / 4) + 21h + 6min + 7s; }
    seconds UtcOffset(Time) const override { return 8h; }
    void StartProcess(const std::filesystem::path& program, const std::string& argument) override {
      started.emplace_back(program, argument);
    }
  } machine;
  const TempDir root;
  Session session({}, {.settings = {.asset_dir = root.path() / "assets"}, .platform = &machine});
  Exception_handle& overlay = AddOverlay(false);
  // The log goes into the parent of the asset folder, which is also where Bug.exe is placed below.
  const std::filesystem::path log = root.path() / "2039_03_05 05_06_07.log";

  // Leaves no trace: the file read below holds the error alone.
  overlay.Handler("mild", "", LogType::Warning);
  overlay.IsQuitWhenException = false;
  overlay.Handler("bad", "here", LogType::Error);
  EXPECT_EQ(TextOf(log),
            "[time]:2039-03-05 05:06:07\r\n[type]:Error\r\n"
            "[exception message]:bad\r\n[stack trace]:here\r\n");
  EXPECT_THAT(machine.started, IsEmpty());
  EXPECT_FALSE(session.engine().quit_requested());

  std::ofstream(root.path() / "Bug.exe").put('\n');
  overlay.IsQuitWhenException = true;
  // The clock stands still, so this entry belongs to the same log path, and that path is the
  // argument the reporter gets.
  overlay.Handler("worse", "", LogType::Assert);
  EXPECT_THAT(machine.started, ElementsAre(Pair(root.path() / "Bug.exe", log.string())));
  EXPECT_TRUE(session.engine().quit_requested());
}

}  // namespace
