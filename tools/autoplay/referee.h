// Watches a run from inside the game: it times the fights, checks the invariants and keeps a
// digest. Nothing that it sees reaches the players.
#pragma once

#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

#include "host/handle.h"

class CharacterData;
class GamePlayManager;

namespace autoplay {

inline constexpr double kLongestFightSeconds = 180;

struct Findings {
  int level = 0;  // The highest reached.
  std::vector<double> fight_seconds;
  int errors = 0;
  std::uint64_t digest = 0;

  bool has_stalled() const;
};

// Needs a running engine. Errors are told on the standard error stream as they happen.
class Referee final : public host::Referent {
 public:
  // With `verbose` it also tells who goes into each fight.
  explicit Referee(bool verbose);

  void WatchFrame();
  const Findings& findings() const { return findings_; }

 private:
  void WatchPhase(const GamePlayManager& battle);
  void WatchUnit(CharacterData& unit);
  void TellLineUp(const GamePlayManager& battle) const;

  // An invariant that stays broken counts once.
  void Require(bool holds, std::string_view invariant);
  void CountError(std::string_view message);
  void Digest(float value);

  bool verbose_;
  bool was_fighting_ = false;
  std::set<std::string_view> broken_;
  Findings findings_;
};

}  // namespace autoplay
