// Reads every few frames of the heaviest fight, for each seed and weather, as a viewer would: how
// much of each bar and level badge the figures of others leave shown, and whether one lies on
// another's or across another's face.
//
//   crowd [--seeds 1-5] [--every 3]
//
// It prints a line of JSON for each fight, and fails when a bar or badge is less than half shown
// or lies on another's.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <map>

#include "battle/units/character_data.h"
#include "bench/heaviest_fight.h"
#include "content/drawn.h"
#include "host/time.h"

namespace bench {
namespace {

constexpr int kFightFrames = 30 * 60;

// A bar or badge that crosses a face by no more than this, across or down, only grazes it.
constexpr float kSliver = 4;

// Frames running in which a bar or badge may show less than this while it moves out of the way.
constexpr float kMostlyShown = 0.9f;

struct Figures {
  int frames = 0;
  int frames_half_hidden = 0;     // With a bar or badge less than half shown.
  int longest_partly_hidden = 0;  // Frames running in which one shows less than mostly.
  float least_shown = 1;
  int frames_with_badges_on_badges = 0;
  int frames_with_bars_on_faces = 0;
  int frames_with_bars_well_on_faces = 0;  // By more than a sliver.
};

// The card of the unit that drew an item.
std::string_view CardOf(const void* owner) {
  const auto* unit = static_cast<const host::Object*>(owner);
  return unit ? unit->Get<CharacterData>().WorkingName() : "?";
}

Figures Read(std::uint64_t seed, std::string_view weather, int every, bool tell) {
  HeaviestFight fight(seed);
  fight.Begin(weather);
  const drawn::OwnerOf owner_of = drawn::UnitsOf(fight.engine());
  Figures figures;
  std::map<const void*, int> partly_hidden_since;  // Frames running, of each badge's owner.
  for (int frame = 0; frame < kFightFrames; ++frame) {
    fight.Step();
    if (frame % every != 0) continue;
    const host::DrawList& list = fight.engine().Draw();
    ++figures.frames;
    std::map<const void*, float> least;
    for (const drawn::ShownBadge& badge : drawn::ShownBadges(list, owner_of)) {
      auto [each, _] = least.try_emplace(badge.owner, 1.f);
      each->second = std::min(each->second, badge.shown);
    }
    bool half_hidden = false;
    std::map<const void*, int> running;
    for (const auto& [owner, shown] : least) {
      figures.least_shown = std::min(figures.least_shown, shown);
      half_hidden |= shown < 0.5f;
      if (shown < kMostlyShown) {
        running[owner] = partly_hidden_since[owner] + 1;
        figures.longest_partly_hidden = std::max(figures.longest_partly_hidden, running[owner]);
      }
    }
    partly_hidden_since = std::move(running);
    figures.frames_half_hidden += half_hidden;
    const drawn::CrowdFaults faults =
        drawn::FindCrowdFaults(list, owner_of, 1, tell ? drawn::NameOf(CardOf) : nullptr);
    if (tell) {
      for (const auto* kind : {&faults.badges_on_badges, &faults.bars_on_faces}) {
        for (const std::string& fault : *kind) fmt::print("{}: {}\n", host::time::Frame(), fault);
      }
    }
    figures.frames_with_badges_on_badges += !faults.badges_on_badges.empty();
    figures.frames_with_bars_on_faces += !faults.bars_on_faces.empty();
    figures.frames_with_bars_well_on_faces +=
        !drawn::FindCrowdFaults(list, owner_of, kSliver).bars_on_faces.empty();
  }
  return figures;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  CLI::App app("How the bars of the heaviest fight read");
  std::string seeds = "1-5";
  int every = 3;
  bool tell = false;
  std::vector<std::string> weathers(std::begin(bench::kWeathers), std::end(bench::kWeathers));
  app.add_option("--seeds", seeds, "FIRST-LAST");
  app.add_option("--every", every, "read one frame in this many")->check(CLI::PositiveNumber);
  app.add_option("--weathers", weathers, "of the fights; all four unless given");
  app.add_flag("--tell", tell, "each fault, with its frame");
  CLI11_PARSE(app, argc, argv);
  const auto dash = seeds.find('-');
  const std::uint64_t first = std::stoull(seeds.substr(0, dash));
  const std::uint64_t last =
      dash == std::string::npos ? first : std::stoull(seeds.substr(dash + 1));

  bool failed = false;
  for (std::uint64_t seed = first; seed <= last; ++seed) {
    for (const std::string& weather : weathers) {
      const bench::Figures figures = bench::Read(seed, weather, every, tell);
      fmt::print(
          "{{\"seed\": {}, \"weather\": \"{}\", \"frames\": {}, \"half_hidden\": {}, "
          "\"longest_partly_hidden\": {}, \"least_shown\": {:.2f}, \"badges_on_badges\": {}, "
          "\"bars_on_faces\": {}, \"bars_well_on_faces\": {}}}\n",
          seed, weather, figures.frames, figures.frames_half_hidden, figures.longest_partly_hidden,
          figures.least_shown, figures.frames_with_badges_on_badges,
          figures.frames_with_bars_on_faces, figures.frames_with_bars_well_on_faces);
      std::fflush(stdout);
      failed |= figures.frames_half_hidden > 0 || figures.frames_with_badges_on_badges > 0;
    }
  }
  return failed ? 1 : 0;
}
