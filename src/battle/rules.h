// The facts that many parts of the battle share: tags, layers, zones, prices and limits.
#pragma once

#include <algorithm>
#include <string_view>

#include "core/card_data.h"
#include "host/object.h"

// A unit keeps its tag for life; a charm changes only its side and its layer.
inline constexpr std::string_view kHeroTag = "Hero";
inline constexpr std::string_view kEnemyTag = "Enemy";
inline constexpr std::string_view kRiverTag = "Rive";

inline constexpr int kHeroLayer = 6;
inline constexpr int kEnemyLayer = 7;
inline constexpr int kTileLayer = 8;

// Cell centres lie at whole x and z from 0 to 7. The bench is left of the field.
inline constexpr int kBoardCells = 8;
inline constexpr float kFieldMin = -0.5f;
inline constexpr float kFieldMax = 7.5f;
inline constexpr float kHeroSideMaxX = 3.4f;
inline constexpr float kEnemySideMinX = 3.5f;
inline constexpr int kBenchSize = 8;

inline constexpr int kLastLevel = 16;
inline constexpr int kLevelsPerEra = 8;
inline constexpr int kFirstLevelOfSecondEra = kLevelsPerEra + 1;
inline constexpr int kStartingLives = 3;
inline constexpr int kMaxStoreLevel = 4;
inline constexpr int kMaxUnitLevel = 4;

// Where a unit stands. The board's cells lie from x 0 on, and the bench left of the field. Between
// the two lies a strip that a hero reaches only in the hand: there he is on the field, and counts
// toward its cap, but not on the board, where a fight starts and a unit walks. Exactly on the line
// between the field and the bench, he is on neither, and counts for neither.
inline bool IsOnField(const host::Object& object) { return object.position().x > kFieldMin; }
inline bool IsOnBench(const host::Object& object) { return object.position().x < kFieldMin; }
inline bool IsOnBoard(const host::Object& object) { return object.position().x >= 0; }

inline bool IsUnit(const host::Object& object) {
  return object.tag() == kHeroTag || object.tag() == kEnemyTag;
}

// In battle coins, to buy and to sell. A row's `SummonsCost` plays no part.
constexpr int CardPrice(CardType_Camp camp) { return camp == CardType_Camp::兵 ? 2 : 3; }

// Card ids from `first` up to, but without, `end`.
struct IdRange {
  int first;
  int end;

  constexpr bool Holds(int id) const { return id >= first && id < end; }
};

// The ids that the shop draws its offers from, one range after the other.
inline constexpr IdRange kSoldierIds{10001, 10006};
inline constexpr IdRange kHeroIds{kSoldierIds.end, 10026};
inline constexpr IdRange kPropIds{kHeroIds.end, 10033};
inline constexpr IdRange kOfferedIds{kSoldierIds.first, kPropIds.end};

// Whether the shop may offer the card at the store level: it has an id that the shop draws, is no
// enemy, and is no treasure before the highest level.
bool IsOnSale(const CardData& card, int storeLevel);

// Whether the shop can offer the card, at some level, as one to stand on a cell: on sale, and not a
// prop, which is dropped on a hero.
bool IsRecruitable(const CardData& card);

// How many heroes may stand on the field.
constexpr int PopulationCap(int storeLevel) {
  constexpr int kCaps[kMaxStoreLevel] = {4, 6, 8, 8};
  return kCaps[std::clamp(storeLevel, 1, kMaxStoreLevel) - 1];
}

// A hero counts until it is gone, at the end of the frame in which it is destroyed.
int CountFieldedHeroes();
int CountBenchedHeroes();
