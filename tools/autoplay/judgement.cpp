/*
 * Puts a number on figures and armies, so that possible purchases can be compared. Worth is the
 * measure on which both the ranking and the strength of an army rest.
 */
#include "autoplay/judgement.h"

#include <algorithm>
#include <functional>
#include <ranges>
#include <utility>

namespace autoplay {
namespace {

constexpr float kSoldierWorth = 0.65f;
constexpr float kUnarmedWorth = 0.2f;
constexpr float kWidestLiking = 0.15f;
constexpr float kWorthOfLevel = 0.12f;
constexpr float kWorthOfPartner = 0.08f;
constexpr float kShareLeftAtDeathsDoor = 0.25f;

// A card's text names those with whom it forms a bond.
bool IsPartner(const CardData& card, const CardData& other) {
  return &card != &other && card.T_特殊羁绊.find(other.Name) != std::string::npos;
}

}  // namespace

float Judgement::Worth(const Figure& figure, const Army& army) {
  const CardData& card = *figure.card;
  const bool has_partner =
      std::ranges::any_of(army, [&](const Figure& other) { return IsPartner(card, *other.card); });

  const float rested = Liking(card) + kWorthOfLevel * static_cast<float>(figure.level - 1) +
                       (has_partner ? kWorthOfPartner : 0);
  // At half health the factor is 0.625, so a rested worth of 1.2 falls to 0.75.
  return rested * host::Lerp(kShareLeftAtDeathsDoor, 1.f, figure.health);
}

Army Judgement::Ranked(const Army& army) {
  // Of two equals, the one on the field stays there.
  Army ranked = army;
  std::ranges::stable_sort(ranked, std::greater(), [&](const Figure& figure) {
    // Worth is taken against the untouched argument, as ranked is being rearranged meanwhile.
    return std::pair(Worth(figure, army), figure.cell.on_field());
  });
  return ranked;
}

float Judgement::Strength(const Army& army, int cap) {
  const Army ranked = Ranked(army);
  float strength = 0;
  // Partners are sought in the whole army, so one beyond the cap still adds to a fighter's worth.
  for (const Figure& figure : ranked | std::views::take(cap)) strength += Worth(figure, army);
  return strength;
}

float Judgement::Liking(const CardData& card) {
  if (card.Attack == 0) return kUnarmedWorth;
  if (card.Camp == CardType_Camp::兵) return kSoldierWorth;

  const auto [liking, is_new] = likings_.try_emplace(card.Id);
  // Drawn once per card, between 0.85 and 1.15. A new draw at each call would drown the gains that
  // are compared.
  if (is_new) liking->second = 1 + whim_.Float(-kWidestLiking, kWidestLiking);
  return liking->second;
}

}  // namespace autoplay
