/*
 * Turns the command line into Options. Defaults are filled in first, the parser overwrites those
 * that are given, and the checks run while it parses. The seed and the size arrive as text, are
 * checked by ParseSeed and ParseSize, and are converted by the same functions afterwards. A
 * request for help or the version yields no options, and a mistake throws a runtime_error with the
 * reason.
 */
#include "desktop/options.h"

#include <pwd.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>
#include <random>

#include "desktop/web_address.h"
#include "host/text.h"

namespace desktop {
namespace {

constexpr int kSmallestSide = 160;
constexpr int kLargestSide = 8192;

// Empty unless `name` is set to an absolute path.
std::filesystem::path AbsolutePathIn(const char* name) {
  const char* value = std::getenv(name);
  const std::filesystem::path path = value ? value : "";
  // A relative path would depend on the directory the game was started from, so it counts as
  // unset.
  return path.is_absolute() ? path : std::filesystem::path();
}

// Where the user's data goes; empty when the user has no home directory.
std::filesystem::path DefaultDataDir() {
  // The first absolute path wins: XDG_DATA_HOME, then HOME, then the password entry. With
  // XDG_DATA_HOME at /data the saves go to /data/fenghuo.
  if (auto data_home = AbsolutePathIn("XDG_DATA_HOME"); !data_home.empty()) {
    return data_home / "fenghuo";
  }
  std::filesystem::path home = AbsolutePathIn("HOME");
  if (home.empty()) {
    // As a login would set it; a service or a cleared environment may leave it out.
    const passwd* user = ::getpwuid(::getuid());
    if (user && user->pw_dir && std::filesystem::path(user->pw_dir).is_absolute()) {
      home = user->pw_dir;
    }
  }
  return home.empty() ? home : home / ".local/share/fenghuo";
}

std::optional<glm::ivec2> ParseSize(std::string_view text) {
  const std::size_t cross = text.find('x');
  if (cross == text.npos) return {};

  // A side that cannot be read becomes 0, which the range test below refuses along with sides that
  // are too small.
  const int width = host::ParseInt(text.substr(0, cross)).value_or(0);
  const int height = host::ParseInt(text.substr(cross + 1)).value_or(0);
  // Both limits are allowed: 8192x160 passes, 100x720 does not.
  if (std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) return {};
  return glm::ivec2(width, height);
}

// The library's own conversion wraps a negative number around, and reads 010 as 8.
std::optional<std::uint64_t> ParseSeed(std::string_view text) {
  std::uint64_t seed = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), seed);
  // Parsing stops at the first character that is no digit, so "12a" is refused for what is left
  // over. A number beyond 64 bits sets the error.
  if (error != std::errc() || end != text.end()) return {};
  return seed;
}

// Makes a check for the parser, which takes an empty string as approval and anything else as the
// complaint. The test may return a bool or an optional, so the parsing functions serve as tests
// too. `what` is copied, since the check runs long after this call.
template <class Test>
auto Expect(const std::string& what, Test test) {
  return [what, test](const std::string& value) {
    return test(value) ? "" : host::Format("\"{}\" is not {}", value, what);
  };
}

}  // namespace

std::optional<Options> ParseOptions(int argc, const char* const* argv) {
  Options options;
  host::Settings& settings = options.settings;
  settings.asset_dir = host::InstalledAssetDir();
  settings.data_dir = DefaultDataDir();
  std::string seed;
  std::string size;

  CLI::App app("烽火棋阵: a Three Kingdoms auto-battler.", "fenghuo");
  app.set_version_flag("--version", "fenghuo " FENGHUO_VERSION);
  // Built before parsing, so the help names the default directory even when --data-dir is given.
  app.footer(settings.data_dir.empty()
                 ? "Saves go to the directory given by --data-dir, since there is no home directory"
                 : "Saves go to " + settings.data_dir.string());
  app.add_option("--data-dir", settings.data_dir, "Keep the saves in this directory")
      ->type_name("DIR")
      ->check(Expect("a directory's name", [](const std::string& dir) { return !dir.empty(); }));
  app.add_option("--seed", seed, "Seed the game's luck, to play a run again")
      ->type_name("N")
      ->check(Expect("a whole number from 0 up", ParseSeed));
  app.add_option("--size", size, "The window's size (1280x720)")
      ->type_name("WxH")
      ->check(Expect(host::Format("WxH with sides of {} to {}", kSmallestSide, kLargestSide),
                     ParseSize));
  app.add_flag("--fullscreen", options.fullscreen, "Fill the desktop");
  app.add_option("--scene", options.scene, "Start in this scene, such as Menu, Play or Splash")
      ->type_name("NAME");
  app.add_flag("--verbose", options.verbose, "Show the whole log, not only errors");
  app.add_flag("--debug", settings.debug, "Show the debug overlay and its buttons");
  app.add_option("--video-url", settings.video_url, "The page that the menu's video button opens")
      ->type_name("URL")
      ->check(Expect("an http or https address", IsWebAddress));
  app.add_option("--geo-host", settings.geo_host, "The server that tells the advert gate its area")
      ->type_name("HOST[:PORT]")
      ->check(Expect("a host or host:port", IsHostAndPort));

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // Help and version arrive as exceptions, and exit prints their text. Success derives from
    // ParseError, so it has to be caught first.
    app.exit(request);
    return {};
  } catch (const CLI::ParseError& error) {
    throw std::runtime_error(host::Format("{} (see --help)", error.what()));
  }
  // Tested only after parsing, so that --data-dir can make up for a missing home and --help works
  // without one.
  if (settings.data_dir.empty()) {
    throw std::runtime_error("there is no home directory to keep the saves in (see --data-dir)");
  }
  // Without --seed the text is empty, ParseSeed gives nothing, and a random number is drawn.
  settings.seed = ParseSeed(seed).value_or(std::random_device()());
  // A size that was given has passed its check, so the default stays only when there was none.
  options.size = ParseSize(size).value_or(options.size);
  return options;
}

}  // namespace desktop
