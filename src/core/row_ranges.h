// The ranges that many fields of the tables and saves share: what the game can live with.
#pragma once

#include <limits>

#include "host/records.h"

namespace row_range {

inline constexpr host::Range<int> kId{0, 999'999};
inline constexpr host::Range<int> kScore{0, 1'000'000'000};
// Of a number that only ever grows from 0, such as the coins.
inline constexpr host::Range<int> kTally{0, std::numeric_limits<int>::max()};

}  // namespace row_range
