// Sums that stop at the limits of an int, for numbers that come from a file anyone may edit.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

constexpr int Saturated(std::int64_t number) {
  return static_cast<int>(std::clamp<std::int64_t>(number, INT_MIN, INT_MAX));
}

constexpr int SaturatingAdd(int a, int b) { return Saturated(std::int64_t{a} + b); }
constexpr int SaturatingSubtract(int a, int b) { return Saturated(std::int64_t{a} - b); }
