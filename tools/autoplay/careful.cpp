// The player who thinks: a list of habits, of which the first that applies makes the next move.

#include <algorithm>
#include <cmath>
#include <span>

#include "autoplay/campaign.h"
#include "autoplay/judgement.h"
#include "battle/rules.h"
#include "ui/hud/shop_rules.h"

namespace autoplay {
namespace {

constexpr int kHeroPrice = CardPrice(CardType_Camp::蜀);
constexpr int kLargestCap = PopulationCap(kMaxStoreLevel);
constexpr int kNestEgg = 12;  // With more coins than this it can afford comforts.
constexpr std::size_t kReserves = 3;

// In units of Judgement::Strength. Merging an unhurt fighter gains one level, 0.12: enough when
// rich, too little when thrifty.
constexpr float kGainWhenThrifty = 0.19f;
constexpr float kGainWhenRich = 0.1f;
// The least worth that the last of the line-up may have before Refresh looks for better. An
// unhurt, armed soldier of level 1 without a partner is worth 0.65: too weak for 0.7, good enough
// for 0.45.
constexpr float kWorthOfWeakLink = 0.7f;
constexpr float kWorthOfSpent = 0.45f;

constexpr std::string_view kUsefulProp = "拒马";

constexpr int kFrontColumn = 3;
constexpr int kSecondColumn = 2;
constexpr int kRearColumn = 0;

float HealthOf(const Figure& figure) { return figure.health * figure.card->Health; }

// How far a cell is from the middle of a column. The column matters more.
float Offset(Cell cell, int column) {
  constexpr float kMiddleRow = (kBoardCells - 1) / 2.f;
  // One column off costs as much as three rows, so a cell in the right column wins until it is
  // more than three rows from the middle.
  return static_cast<float>(3 * std::abs(cell.x - column)) +
         std::abs(static_cast<float>(cell.z) - kMiddleRow);
}

// One look at the camp and at most one move; a new Turn is made for the next. The two spans point
// into army_, so a copied Turn would still look into the first one's army.
class Turn {
 public:
  Turn(Hand& hand, Judgement& judgement, const Camp& camp)
      : hand_(hand), judgement_(judgement), camp_(camp), army_(judgement.Ranked(camp.figures)) {
    // With five figures and a cap of 3, the best three fight and two are spares; with two figures
    // there are no spares.
    const auto fighters = std::min(army_.size(), static_cast<std::size_t>(camp.cap));
    line_up_ = std::span(army_).first(fighters);
    spares_ = std::span(army_).subspan(fighters);
  }

  bool MakeMove() {
    // The first habit that acts ends the turn, and later ones build on the earlier having
    // declined: spares leave the field before the best are sent there, and ranks are formed only
    // when nothing else is left to do.
    return SellSpare() || RestSpare() || FieldTheBest() || Strengthen() || Upgrade() || Equip() ||
           BuyReserve() || Refresh() || FormRanks();
  }

 private:
  struct Purchase {
    const Offer* offer = nullptr;
    const Figure* twin = nullptr;  // To merge it with.
    float gain = 0;
  };

  // A sale refunds the whole price, however hurt the unit is.
  bool SellSpare() {
    // Unless rich, it sells all spares, one a turn and the worst first. When rich it stops at
    // three.
    if (spares_.empty() || (spares_.size() <= kReserves && IsRich())) return false;
    Sell(hand_, spares_.back().cell);
    return true;
  }

  bool RestSpare() {
    const auto spare = std::ranges::find_if(spares_, &Cell::on_field, &Figure::cell);
    if (spare == spares_.end()) return false;
    Move(hand_, spare->cell, camp_.free_bench.at(0));
    return true;
  }

  bool FieldTheBest() {
    const auto benched = std::ranges::find_if_not(line_up_, &Cell::on_field, &Figure::cell);
    if (benched == line_up_.end()) return false;
    Move(hand_, benched->cell, FreeCellIn(ColumnFor(*benched)));
    return true;
  }

  bool Strengthen() {
    const Purchase best = BestPurchase();
    // Both thresholds are above zero, so a Purchase that found nothing, with its null offer, never
    // gets past here.
    if (best.gain < (IsRich() ? kGainWhenRich : kGainWhenThrifty)) return false;

    const Cell cell = camp_.has_room() ? FreeCellIn(kSecondColumn) : camp_.free_bench.at(0);
    Buy(hand_, *best.offer, cell);
    // A twin is bought into a free cell first and then dragged onto the figure it merges with.
    if (best.twin) Move(hand_, cell, best.twin->cell);
    return true;
  }

  // Only with enough left over to fill some of the new places.
  bool Upgrade() {
    // At the largest cap, an upgrade that costs 8 needs 20 coins, as the nest egg of 12 must
    // remain.
    const int left_over = camp_.cap < kLargestCap ? kHeroPrice : kNestEgg;
    if (!camp_.upgrade_price || camp_.has_room() ||
        camp_.coins < *camp_.upgrade_price + left_over) {
      return false;
    }
    Click(hand_, widget::kUpgrade);
    return true;
  }

  bool Equip() {
    const auto offer = std::ranges::find_if(
        camp_.offers, [](const Offer& each) { return each.card->Name == kUsefulProp; });
    const auto wearer = std::ranges::find_if(line_up_, [this](const Figure& figure) {
      return !figure.has_prop && ColumnFor(figure) == kFrontColumn;
    });
    if (!HasCoinsToSpare() || offer == camp_.offers.end() || wearer == line_up_.end()) return false;
    Buy(hand_, *offer, wearer->cell);
    return true;
  }

  // A defeat leaves nobody but those on the bench.
  bool BuyReserve() {
    const auto offer = std::ranges::find_if(camp_.offers, [](const Offer& each) {
      return !each.is_prop() && each.card->Camp != CardType_Camp::兵;
    });
    // The limit matches the one in SellSpare, which would sell a fourth reserve again.
    if (!HasCoinsToSpare() || spares_.size() >= kReserves || offer == camp_.offers.end()) {
      return false;
    }
    Buy(hand_, *offer, camp_.free_bench.at(0));
    return true;
  }

  bool Refresh() {
    // A refresh is of use only if a hero can still be paid for afterwards.
    if (camp_.coins < shop::kRefreshPrice + kHeroPrice) return false;

    // While saving, the bar is lower, so that coins go to upgrades rather than to new offers.
    const float good_enough = IsSaving() ? kWorthOfSpent : kWorthOfWeakLink;
    const bool in_need = camp_.has_room() || judgement_.Worth(line_up_.back(), army_) < good_enough;
    if (!in_need && !HasCoinsToSpare()) return false;
    Click(hand_, widget::kRefresh);
    return true;
  }

  bool FormRanks() {
    for (const Figure& figure : line_up_) {
      const int column = ColumnFor(figure);
      const Cell post = FreeCellIn(column);
      // Only a strictly better cell will do. Moving between equal ones could go on forever, and
      // the fight would never start.
      if (Offset(post, column) >= Offset(figure.cell, column)) continue;
      Move(hand_, figure.cell, post);
      return true;
    }
    return false;
  }

  // Tries each affordable card in an imagined army, as a newcomer and merged with each twin, and
  // compares strengths. Only the best up to the cap count: with a full line-up whose weakest is
  // worth 0.65, a newcomer worth 0.95 gains 0.3, bonds aside.
  Purchase BestPurchase() const {
    const float strength = judgement_.Strength(army_, camp_.cap);
    Purchase best;
    const auto consider = [&](const Army& army, const Offer& offer, const Figure* twin) {
      const float gain = judgement_.Strength(army, camp_.cap) - strength;
      if (gain > best.gain) best = {&offer, twin, gain};
    };

    for (const Offer& offer : camp_.offers) {
      if (offer.is_prop() || offer.price > camp_.coins) continue;

      Army larger = army_;
      larger.push_back({.card = offer.card});
      consider(larger, offer, nullptr);

      for (std::size_t i = 0; i < army_.size(); ++i) {
        if (army_[i].card != offer.card || army_[i].level == kMaxUnitLevel) continue;
        Army merged = army_;
        ++merged[i].level;
        // A merged unit counts as fully healed, so merging with a hurt twin gains more than the
        // level alone.
        merged[i].health = 1;
        // The twin must point into army_, because merged is gone after this round.
        consider(merged, offer, &army_[i]);
      }
    }
    return best;
  }

  // The sturdier half goes in front, and those who never walk go to the rear.
  int ColumnFor(const Figure& figure) const {
    if (figure.card->Role == CardType_Role::特殊) return kRearColumn;

    const auto sturdier = std::ranges::count_if(
        line_up_, [&](const Figure& other) { return HealthOf(other) > HealthOf(figure); });
    // Of five, those with at most two sturdier than themselves go in front, so three do if all
    // differ. Equals share a count and thus a column.
    return 2 * sturdier < std::ssize(line_up_) ? kFrontColumn : kSecondColumn;
  }

  Cell FreeCellIn(int column) const {
    // There must be a free cell, as std::ranges::min does not take an empty range.
    return std::ranges::min(camp_.free_field, {}, [&](Cell cell) { return Offset(cell, column); });
  }

  // While this holds, the next two are false, so Equip and BuyReserve wait until the cap is at its
  // largest.
  bool IsSaving() const { return camp_.cap < kLargestCap; }
  bool IsRich() const { return !IsSaving() && camp_.coins > 2 * kHeroPrice; }
  bool HasCoinsToSpare() const { return !IsSaving() && camp_.coins > kNestEgg; }

  Hand& hand_;
  Judgement& judgement_;
  const Camp& camp_;
  const Army army_;  // The best first.
  std::span<const Figure> line_up_;
  std::span<const Figure> spares_;
};

}  // namespace

Outcome PlayCarefully(Hand& hand, host::Random& whim) {
  // Outlives the turns, so that a card is liked equally all campaign long.
  Judgement judgement(whim);
  return PlayCampaign(hand,
                      [&](const Camp& camp) { return Turn(hand, judgement, camp).MakeMove(); });
}

}  // namespace autoplay
