// Eight heroes and a full bench against the last level's wave, in a fight that nobody can lose.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "support/game.h"

namespace bench {

inline constexpr std::string_view kWeathers[] = {"晴天", "暴雨", "大雾", "大风"};

class HeaviestFight {
 public:
  // Starts in the main menu. The seed decides the fight's chances.
  explicit HeaviestFight(std::uint64_t seed = 1);

  // Goes from the menu, or from an earlier fight, into a new battle and starts the fight.
  // `show` is called whenever something new has come onto the screen.
  void Begin(
      std::string_view weather, const std::function<void()>& show = [] {});

  // The same, up to the fight. The heroes stand in two columns of four rows, from `first_row` up.
  void Prepare(std::string_view weather, const std::function<void()>& show, int first_row);
  static constexpr int kFightsFirstRow = 2;
  static constexpr int kTopRowsFirstRow = kBoardCells - 4;

  void Step();

  host::Engine& engine() { return game_.engine(); }

 private:
  Game game_;
  std::vector<host::Handle<CharacterData>> units_;
};

}  // namespace bench
