// Where a component's first-frame and per-frame steps fall among the others. The rest are at 0.
#pragma once

namespace step_order {

// Says whether the pointer is over UI, and sells a held hero, before the board sees the release.
inline constexpr int kSlidingPanels = -30;

// A cell takes a dropped hero before that hero sends itself back to its last cell.
inline constexpr int kCells = -20;

// An enemy reads its card before its skeleton and its skill need it.
inline constexpr int kUnitRecord = -10;

// Announces the first level once everything else is listening.
inline constexpr int kBattleController = 10;

}  // namespace step_order
