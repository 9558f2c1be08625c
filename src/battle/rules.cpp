/*
 * Counts the heroes in a zone by their tag, and decides which cards the shop may offer at a store
 * level.
 */
#include "battle/rules.h"

#include "battle/units/props.h"
#include "host/scene.h"

namespace {

int CountHeroes(bool (*isInZone)(const host::Object&)) {
  return static_cast<int>(
      std::ranges::count_if(host::FindWithTag(kHeroTag),
                            [isInZone](const host::Object* hero) { return isInZone(*hero); }));
}

}  // namespace

int CountFieldedHeroes() { return CountHeroes(IsOnField); }

int CountBenchedHeroes() { return CountHeroes(IsOnBench); }

bool IsOnSale(const CardData& card, int storeLevel) {
  if (!kOfferedIds.Holds(card.Id) || card.Camp == CardType_Camp::敌人) return false;
  // These two pass the id and camp test like other cards, but are held back until the highest
  // level.
  const bool treasure = card.Name == "传国玉玺" || card.Name == "太平要术";
  return !treasure || storeLevel >= kMaxStoreLevel;
}

bool IsRecruitable(const CardData& card) {
  // Asked at the highest level, so that the store level rules no card out.
  return IsOnSale(card, kMaxStoreLevel) && !IsPropCard(card.Name);
}
