// What the players who mean to win share: the moves of a preparation, and the round of the levels.
#pragma once

#include <functional>

#include "autoplay/players.h"
#include "autoplay/screen.h"

namespace autoplay {

// Each move returns once the panels have come to rest.
void Click(Hand& hand, std::string_view widget);
void Buy(Hand& hand, const Offer& offer, Cell cell);
void Move(Hand& hand, Cell from, Cell to);
void Sell(Hand& hand, Cell cell);

// Makes one move, or returns false when it is ready to fight.
using Strategy = std::function<bool(const Camp&)>;

// From the main menu to the campaign's end.
Outcome PlayCampaign(Hand& hand, const Strategy& strategy);

// Where the battle says that it cannot be fought: back to the menu through the pause panel.
Outcome LeaveUnplayableBattle(Hand& hand);

}  // namespace autoplay
