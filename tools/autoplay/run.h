// One seed, played from the launch on in an engine and a data directory of its own.
#pragma once

#include <cstdint>
#include <string>

#include "autoplay/players.h"
#include "autoplay/referee.h"

namespace autoplay {

struct Setup {
  Player player = nullptr;
  int fps = 60;
  bool verbose = false;
};

struct Report {
  std::uint64_t seed;
  Outcome outcome;
  int frames;
  Findings findings;

  bool is_clean() const {
    return outcome != Outcome::Stalled && outcome != Outcome::Unreadable && findings.errors == 0;
  }
  std::string ToJson() const;
};

Report Run(const Setup& setup, std::uint64_t seed);

}  // namespace autoplay
