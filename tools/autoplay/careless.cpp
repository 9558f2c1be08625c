// The player who gives nothing a thought.

#include "autoplay/campaign.h"

namespace autoplay {
namespace {

std::vector<Cell> AllowedCells(const Camp& camp, const Offer& offer) {
  std::vector<Cell> cells;
  if (offer.is_prop()) {
    for (const Figure& figure : camp.figures) {
      if (!figure.has_prop) cells.push_back(figure.cell);
    }
    return cells;
  }

  cells = camp.free_bench;
  if (camp.has_room()) cells.insert(cells.end(), camp.free_field.begin(), camp.free_field.end());
  return cells;
}

bool MakeMove(Hand& hand, host::Random& whim, const Camp& camp) {
  for (const Offer& offer : camp.offers) {
    const std::vector<Cell> cells = AllowedCells(camp, offer);
    if (offer.price > camp.coins || cells.empty()) continue;
    Buy(hand, offer, AnyOf(cells, whim));
    return true;
  }

  // The bench comes to mind only when the fight will not start without it.
  if (camp.fielded > 0 || camp.figures.empty()) return false;
  const Cell from = AnyOf(camp.figures, whim).cell;
  Move(hand, from, AnyOf(camp.free_field, whim));
  return true;
}

}  // namespace

Outcome PlayCarelessly(Hand& hand, host::Random& whim) {
  return PlayCampaign(hand, [&](const Camp& camp) { return MakeMove(hand, whim, camp); });
}

}  // namespace autoplay
