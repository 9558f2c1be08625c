#include "battle/rules.h"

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
