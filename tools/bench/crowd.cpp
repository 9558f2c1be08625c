// Reads every few frames of the heaviest fight, for each seed, as a viewer would: whether each
// unit's bar and level badge lie across its own feet and show whole, how often one makes way for
// another's, and how often one crosses another's face. The weather only changes what is drawn over
// the fight, which plays out alike in all four, so one is read.
//
//   crowd [--seeds 1-5] [--every 3] [--tell]
//
// It prints a line of JSON for each fight, and fails where a bar or badge is hidden in part, lies
// on another's, or keeps off its own feet or figure.
#include <CLI/CLI.hpp>
#include <algorithm>

#include "battle/units/character_data.h"
#include "bench/heaviest_fight.h"
#include "content/battle/unit_looks.h"
#include "content/drawn.h"
#include "host/time.h"

namespace bench {
namespace {

constexpr int kFightFrames = 30 * 60;

// A bar or badge that crosses a face by no more than this, across or down, only grazes it.
constexpr float kSliver = 4;

struct Figures {
  int frames = 0;
  int frames_partly_hidden = 0;  // With a bar or badge not wholly shown.
  float least_shown = 1;
  int frames_with_badges_on_badges = 0;
  int frames_off_the_feet = 0;
  int frames_off_the_figure = 0;
  int frames_making_way = 0;
  int making_way = 0;  // Of units, in all frames read.
  int frames_with_bars_on_faces = 0;
  int frames_with_bars_well_on_faces = 0;  // By more than a sliver.
  // Of a bar or badge and a face that it crosses, in all frames read.
  std::size_t crossings = 0;
  std::size_t crossings_well = 0;

  bool failed() const {
    return frames_partly_hidden > 0 || frames_with_badges_on_badges > 0 ||
           frames_off_the_feet > 0 || frames_off_the_figure > 0;
  }
};

// The card of the unit that drew an item.
std::string_view CardOf(const void* owner) {
  const auto* unit = static_cast<const host::Object*>(owner);
  return unit ? unit->Get<CharacterData>().WorkingName() : "?";
}

Figures Read(std::uint64_t seed, int every, bool tell) {
  HeaviestFight fight(seed);
  fight.Begin(kWeathers[0]);
  const drawn::OwnerOf owner_of = drawn::UnitsOf(fight.engine());
  const drawn::NameOf name_of = tell ? drawn::NameOf(CardOf) : nullptr;
  const auto print = [&](const std::vector<std::string>& faults) {
    for (const std::string& fault : faults) fmt::print("{}: {}\n", host::time::Frame(), fault);
  };
  Figures figures;
  for (int frame = 0; frame < kFightFrames; ++frame) {
    fight.Step();
    if (frame % every != 0) continue;
    const host::DrawList& list = fight.engine().Draw();
    ++figures.frames;
    float least = 1;
    for (const drawn::ShownBadge& badge : drawn::ShownBadges(list, owner_of)) {
      least = std::min(least, badge.shown);
    }
    figures.least_shown = std::min(figures.least_shown, least);
    figures.frames_partly_hidden += least < 1;

    const drawn::RuleFaults rule = drawn::FindRuleFaults(drawn::StandingsOnTheField(list, owner_of),
                                                         content::InTheCrowd::kMakeWay, name_of);
    figures.frames_off_the_feet += !rule.off_the_feet.empty();
    figures.frames_off_the_figure += !rule.off_the_figure.empty();
    figures.frames_making_way += rule.making_way > 0;
    figures.making_way += rule.making_way;

    const drawn::CrowdFaults faults = drawn::FindCrowdFaults(list, owner_of, 1, name_of);
    figures.frames_with_badges_on_badges += !faults.badges_on_badges.empty();
    figures.frames_with_bars_on_faces += !faults.bars_on_faces.empty();
    const auto well = drawn::FindCrowdFaults(list, owner_of, kSliver).bars_on_faces;
    figures.frames_with_bars_well_on_faces += !well.empty();
    figures.crossings += faults.bars_on_faces.size();
    figures.crossings_well += well.size();
    if (tell) {
      for (const auto* each : {&rule.off_the_feet, &rule.off_the_figure, &faults.badges_on_badges,
                               &faults.bars_on_faces}) {
        print(*each);
      }
    }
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
  app.add_option("--seeds", seeds, "FIRST-LAST");
  app.add_option("--every", every, "read one frame in this many")->check(CLI::PositiveNumber);
  app.add_flag("--tell", tell, "each fault, with its frame");
  CLI11_PARSE(app, argc, argv);
  const auto dash = seeds.find('-');
  const std::uint64_t first = std::stoull(seeds.substr(0, dash));
  const std::uint64_t last =
      dash == std::string::npos ? first : std::stoull(seeds.substr(dash + 1));

  bool failed = false;
  for (std::uint64_t seed = first; seed <= last; ++seed) {
    const bench::Figures figures = bench::Read(seed, every, tell);
    fmt::print(
        "{{\"seed\": {}, \"frames\": {}, \"partly_hidden\": {}, \"least_shown\": {:.2f}, "
        "\"badges_on_badges\": {}, \"off_the_feet\": {}, \"off_the_figure\": {}, "
        "\"frames_making_way\": {}, \"making_way\": {}, \"bars_on_faces\": {}, "
        "\"bars_well_on_faces\": {}, \"crossings\": {}, \"crossings_well\": {}}}\n",
        seed, figures.frames, figures.frames_partly_hidden, figures.least_shown,
        figures.frames_with_badges_on_badges, figures.frames_off_the_feet,
        figures.frames_off_the_figure, figures.frames_making_way, figures.making_way,
        figures.frames_with_bars_on_faces, figures.frames_with_bars_well_on_faces,
        figures.crossings, figures.crossings_well);
    std::fflush(stdout);
    failed |= figures.failed();
  }
  return failed ? 1 : 0;
}
