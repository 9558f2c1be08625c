/*
 * Captures the error stream while the game reports and logs, and compares it byte for byte. Told
 * wraps each play in a fresh run with its own LogPrinter, verbose or not.
 */
#include "desktop/terminal.h"

#include <gmock/gmock.h>

#include "host/per_run.h"

namespace {

using desktop::LogPrinter;
using host::LogType;
using host::log::FileFault;

// What the game tells the terminal while `play` runs, with a printer that is `verbose` or not.
template <class Play>
std::string Told(bool verbose, Play play) {
  // A fresh run and printer make the log start switched on with nothing yet told, even after a
  // play that switched it off.
  const host::RunStorage run;
  const LogPrinter printer(verbose);
  testing::internal::CaptureStderr();
  play();
  return testing::internal::GetCapturedStderr();
}

TEST(Terminal, IsToldEachLineWithWhatCouldMoveOrColourItEscaped) {
  // The newline inside the text becomes \x0a, so one report stays one line; the last newline is
  // the printer's own.
  EXPECT_EQ(Told(false, [] { desktop::Report("a \x1b[2J\x1b]0;title\x07 b\nc \x9b"); }),
            "fenghuo: a \\x1b[2J\\x1b]0;title\\x07 b\\x0ac \\x9b\n");
}

TEST(Terminal, IsToldEachErrorOnceAndEachFaultOfAFileOnceEvenWithTheLogOff) {
  const auto play = [] {
    for (int i = 0; i < 2; ++i) {
      host::log::Error("lost \x1b[31m{}", "red");
      host::log::Warning("a warning");
      host::log::Notice(LogType::Error, FileFault::Findings, "a.json", "row \x1b[2J");
    }
    // Plain errors fall silent from here, but a notice about a file still gets through.
    host::log::SetEnabled(false);
    host::log::Error("while off");
    host::log::Notice(LogType::Warning, FileFault::Damaged, "b.json", "damaged");
  };

  EXPECT_EQ(Told(false, play),
            "fenghuo: [Error] lost \\x1b[31mred\n"
            "fenghuo: a.json: row \\x1b[2J\n"
            "fenghuo: b.json: damaged\n");
  // A verbose printer adds warnings and repeats, yet a file's fault is still told once.
  EXPECT_EQ(Told(true, play),
            "fenghuo: [Error] lost \\x1b[31mred\n"
            "fenghuo: [Warning] a warning\n"
            "fenghuo: a.json: row \\x1b[2J\n"
            "fenghuo: [Error] lost \\x1b[31mred\n"
            "fenghuo: [Warning] a warning\n"
            "fenghuo: b.json: damaged\n");
}

}  // namespace
