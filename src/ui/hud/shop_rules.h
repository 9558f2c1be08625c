// What the shop offers and costs at each store level.
#pragma once

#include <array>
#include <string>

#include "battle/rules.h"
#include "host/text.h"

namespace shop {

inline constexpr int kRefreshPrice = 1;
inline constexpr int kAdvertReward = 4;

// An offer's kind is decided by a roll from 0 to 9: heroes first, then soldiers, the rest props.
inline constexpr int kRolls = 10;

struct Tier {
  int offers;
  int hero_rolls;
  int soldier_rolls;
  int upgrade_price;

  constexpr IdRange IdsFor(int roll) const {
    if (roll < hero_rolls) return kHeroIds;
    return roll < hero_rolls + soldier_rolls ? kSoldierIds : kPropIds;
  }
};

// From store level 1 up.
inline constexpr std::array kTiers{Tier{3, 3, 6, 10}, Tier{4, 5, 4, 20}, Tier{5, 6, 2, 30},
                                   Tier{6, 6, 2, 30}};
static_assert(kTiers.size() == kMaxStoreLevel);

// A level that does not exist counts as the first.
constexpr const Tier& TierOf(int store_level) {
  const bool exists = store_level >= 1 && store_level <= kMaxStoreLevel;
  return kTiers[exists ? static_cast<std::size_t>(store_level - 1) : 0];
}

inline std::string UpgradeCaption(int price) { return host::Format("升级大营(花费{})", price); }
inline std::string LevelCaption(int level) { return host::Format("当前等级:{}", level); }

}  // namespace shop
