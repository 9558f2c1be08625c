// The three players. Each starts in the main menu, looks at the screen and uses its hand.
#pragma once

#include "autoplay/hand.h"
#include "host/random.h"
#include "host/text.h"

namespace autoplay {

// Stuck: without a hero, and without a purchase that would bring one. Unreadable: the screen showed
// less than a player needs to play on. Unplayable: the battle said that it cannot be fought, and
// the player went back to the menu.
enum class Outcome { Won, Lost, Stuck, Stalled, Survived, Unreadable, Unplayable };

inline host::Names NamesOf(Outcome) {
  static constexpr std::string_view kNames[] = {"won",      "lost",       "stuck",     "stalled",
                                                "survived", "unreadable", "unplayable"};
  return kNames;
}

// `whim` is the player's own chance, which the game never draws from.
using Player = Outcome (*)(Hand& hand, host::Random& whim);

// Merges, upgrades, seeks bonds, relieves the wounded and puts sturdy units in front.
Outcome PlayCarefully(Hand& hand, host::Random& whim);

// Buys whatever it can afford and puts it anywhere; never merges, refreshes or upgrades.
Outcome PlayCarelessly(Hand& hand, host::Random& whim);

// Taps and drags at random for five minutes, on everything but Quit.
Outcome PlayLikeAMonkey(Hand& hand, host::Random& whim);

template <class List>
const auto& AnyOf(const List& list, host::Random& whim) {
  return list[whim.Index(std::size(list))];
}

}  // namespace autoplay
