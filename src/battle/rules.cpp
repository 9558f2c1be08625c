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

bool IsRecruitable(const CardData& card) {
  const bool offered =
      kSoldierIds.Holds(card.Id) || kHeroIds.Holds(card.Id) || kPropIds.Holds(card.Id);
  return offered && card.Camp != CardType_Camp::敌人 && !IsPropCard(card.Name);
}
