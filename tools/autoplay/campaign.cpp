/*
 * Plays a campaign by reading the screen and moving the hand, without touching the game's state.
 * PlayCampaign waits for a shop, an ending or a refused battle; at a shop it lets the strategy
 * move until it declines, then presses start and waits again. Limits on time and moves turn a game
 * that hangs into Outcome::Stalled.
 */
#include "autoplay/campaign.h"

#include "autoplay/referee.h"

namespace autoplay {
namespace {

constexpr float kSlideSeconds = 0.4f;
constexpr float kGlanceSeconds = 0.5f;

// Beyond these the game is taken to ignore the player.
constexpr double kPatienceSeconds = kLongestFightSeconds + 30;
constexpr int kMostMoves = 500;

// Time here is time played, counted in frames. The condition is tested before the deadline, so one
// that comes true during the last wait still counts.
template <class Condition>
bool WaitUntil(Hand& hand, Condition condition) {
  const double deadline = hand.seconds_played() + kPatienceSeconds;
  while (!condition()) {
    if (hand.seconds_played() > deadline) return false;
    hand.Wait(kGlanceSeconds);
  }
  return true;
}

bool InMenu() { return screen::Find(widget::kPlay).has_value(); }

std::optional<Outcome> Ending() {
  if (screen::Find(widget::kVictory)) return Outcome::Won;
  if (screen::Find(widget::kDefeat)) return Outcome::Lost;
  return std::nullopt;
}

// Prepares and starts a fight, or tells why the campaign ends here.
std::optional<Outcome> GoToBattle(Hand& hand, const Strategy& strategy) {
  // The camp is read anew each time, since every move changes it. A start that leaves the shop
  // open uses up a round too, and the strategy is asked again.
  for (int moves = 0; moves < kMostMoves; ++moves) {
    const std::optional<Camp> camp = screen::ReadCamp();
    if (!camp) break;
    if (strategy(*camp)) continue;
    if (camp->figures.empty()) return Outcome::Stuck;

    Click(hand, widget::kStart);
    if (!screen::IsShopOpen()) return std::nullopt;
  }
  return Outcome::Stalled;
}

}  // namespace

void Click(Hand& hand, std::string_view widget) {
  if (const auto box = screen::Find(widget)) hand.Tap(box->centre());
  hand.Wait(kSlideSeconds);
}

void Buy(Hand& hand, const Offer& offer, Cell cell) {
  hand.Tap(offer.point);
  // Waiting for 0 seconds still steps one frame, so the game sees the offer tapped before the cell
  // is.
  hand.Wait(0);
  hand.Tap(screen::PointOf(cell));
  hand.Wait(kSlideSeconds);
}

void Move(Hand& hand, Cell from, Cell to) {
  hand.Drag(screen::PointOf(from), screen::PointOf(to));
  hand.Wait(kSlideSeconds);
}

void Sell(Hand& hand, Cell cell) {
  hand.Drag(screen::PointOf(cell), screen::SellPoint(), kSlideSeconds);
  hand.Wait(kSlideSeconds);
}

Outcome PlayCampaign(Hand& hand, const Strategy& strategy) {
  if (!WaitUntil(hand, InMenu)) return Outcome::Stalled;
  Click(hand, widget::kPlay);

  while (WaitUntil(hand,
                   [] { return screen::IsShopOpen() || Ending() || screen::IsBattleRefused(); })) {
    if (const auto ending = Ending()) return *ending;
    if (screen::IsBattleRefused()) return LeaveUnplayableBattle(hand);
    // No value means that the fight has begun, and the loop goes back to waiting.
    if (const auto ending = GoToBattle(hand, strategy)) return *ending;
  }
  return Outcome::Stalled;
}

Outcome LeaveUnplayableBattle(Hand& hand) {
  Click(hand, widget::kPause);
  Click(hand, widget::kReturnToMenu);
  return WaitUntil(hand, InMenu) ? Outcome::Unplayable : Outcome::Stalled;
}

}  // namespace autoplay
