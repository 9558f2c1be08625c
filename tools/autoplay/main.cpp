// Plays the game without a window, and prints a line of JSON for each seed.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "autoplay/run.h"

namespace autoplay {
namespace {

// Differs from EXIT_FAILURE, so that a caller can tell a mistyped command line from a run that
// went badly.
constexpr int kBadUsage = 2;

const std::map<std::string, Player> kPlayers = {
    {"careful", PlayCarefully}, {"careless", PlayCarelessly}, {"monkey", PlayLikeAMonkey}};

struct Seeds {
  int first = 0;
  int last = 0;
};

// "A-B", or one seed alone.
Seeds ParseSeeds(std::string_view text) {
  // Without a dash, find gives npos and substr takes the whole text, so "7" becomes {7, 7}, while
  // "3-9" becomes {3, 9}.
  const std::size_t dash = text.find('-');
  const auto first = host::ParseInt(text.substr(0, dash));
  const auto last = dash == std::string_view::npos ? first : host::ParseInt(text.substr(dash + 1));
  // A reversed range such as "9-3" is refused too. The exception is a CLI::ParseError, so Main
  // catches it around parse and exits with kBadUsage.
  if (!first || !last || *first > *last) {
    throw CLI::ValidationError("--seeds", "expected a range such as 1-200");
  }
  return {*first, *last};
}

bool PlayAll(const Setup& setup, Seeds seeds) {
  bool clean = true;
  // The counter is wider than int, so that the step past a last seed of INT_MAX cannot overflow.
  for (std::int64_t seed = seeds.first; seed <= seeds.last; ++seed) {
    const Report report = Run(setup, static_cast<std::uint64_t>(seed));
    fmt::print("{}\n", report.ToJson());
    // A pipe would otherwise hold the lines back, and a crash in a later seed would lose them.
    std::fflush(stdout);
    // Run has already returned here, so one bad seed lowers the result without ending the loop.
    clean = clean && report.is_clean();
  }
  return clean;
}

int Main(int argc, char** argv) {
  Setup setup;
  std::string player;
  Seeds seeds;

  CLI::App app("Plays 烽火棋阵 without a window, and prints a line of JSON for each seed.",
               "autoplay");
  app.footer("Exits with 1 after a stall or an error.");
  app.add_option("--player", player, "Who plays")->required()->check(CLI::IsMember(kPlayers));
  app.add_option_function<std::string>(
         "--seeds", [&seeds](const std::string& text) { seeds = ParseSeeds(text); },
         "The first and the last seed")
      ->required()
      ->type_name("A-B");
  app.add_option("--fps", setup.fps, "Frames in a second")
      ->capture_default_str()
      ->check(CLI::Range(10, 1000));
  app.add_flag("--verbose", setup.verbose, "Tell each fight's line-up on the standard error");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as a ParseError, but exit returns 0 for it.
    return app.exit(error) == 0 ? EXIT_SUCCESS : kBadUsage;
  }

  setup.player = kPlayers.at(player);
  return PlayAll(setup, seeds) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace autoplay

int main(int argc, char** argv) {
  try {
    return autoplay::Main(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "autoplay: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
