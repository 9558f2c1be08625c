/*
 * Plays one seed from launch to unloading and sums it up in a Report. Run builds a scratch
 * directory, an engine that saves into it, a referee and a hand, in that order, and then lets the
 * chosen player act through the hand. The referee's findings are joined with the player's outcome
 * at the end, and a stall outweighs whatever the player returned.
 */
#include "autoplay/run.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "autoplay/screen.h"
#include "content/content.h"
#include "host/scene.h"
#include "host/time.h"

namespace autoplay {
namespace {

namespace fs = std::filesystem;

// An empty directory that is removed again. In memory where possible, since every save is synced.
class ScratchDir {
 public:
  ScratchDir() {
    const fs::path memory = "/dev/shm";
    const bool in_memory = ::access(memory.c_str(), W_OK) == 0;
    // mkdtemp writes the final name over the six X's, so it needs a string that it may change.
    std::string name = (in_memory ? memory : fs::temp_directory_path()) / "fenghuo-XXXXXX";
    if (!::mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
  }
  ~ScratchDir() {
    // With an error code remove_all does not throw on a file system error, which would end the
    // program inside a destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  // A copy would remove the directory while the other object still used it.
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

}  // namespace

std::string Report::ToJson() const {
  // The digest is a string of 16 hex digits, since many JSON readers keep numbers as doubles,
  // which are exact only up to 2^53.
  return fmt::format(R"({{"seed":{},"outcome":"{}","level":{},"frames":{},)"
                     R"("fight_seconds":[{:.2f}],"errors":{},"digest":"{:016x}"}})",
                     seed, host::NameOf(outcome), findings.level, frames,
                     fmt::join(findings.fight_seconds, ","), findings.errors, findings.digest);
}

Report Run(const Setup& setup, std::uint64_t seed) {
  // Declared first and so destroyed last, after the engine that keeps its data there.
  const ScratchDir saves;
  host::Engine engine(
      {.asset_dir = host::InstalledAssetDir(), .data_dir = saves.path(), .seed = seed},
      content::BuildLibrary());
  Referee referee(setup.verbose);
  Hand hand(engine, setup.fps, [&referee] { referee.WatchFrame(); });
  host::Random whim(~seed);  // Not the game's own sequence.

  content::Launch();
  const Outcome outcome = [&] {
    try {
      return setup.player(hand, whim);
    } catch (const screen::Unreadable& error) {
      fmt::print(stderr, "seed {}, frame {}: {}\n", seed, host::time::Frame(), error.what());
      return Outcome::Unreadable;
    }
  }();
  host::scenes::UnloadEverything();  // While the referee still counts errors.

  const Findings& findings = referee.findings();
  // A fight of 200 seconds that was won in the end is still reported as Stalled.
  return {seed, findings.has_stalled() ? Outcome::Stalled : outcome, hand.frames(), findings};
}

}  // namespace autoplay
