// Tables that choose something by a unit's exact card name.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

// A short list of card names that can be a constant.
class NameList {
 public:
  template <std::size_t... Sizes>
  constexpr NameList(const char (&... names)[Sizes]) : names_{names...}, size_(sizeof...(names)) {}

  const std::string_view* begin() const { return names_.data(); }
  const std::string_view* end() const { return begin() + size_; }

 private:
  std::array<std::string_view, 12> names_;
  std::size_t size_;
};

inline bool IsOneOf(std::string_view name, const NameList& names) {
  return std::ranges::find(names, name) != names.end();
}

struct NameRule {
  std::string_view choice;
  NameList names;
};

// The choice of the first rule that lists the name.
inline std::string_view Choose(std::span<const NameRule> rules, std::string_view name,
                               std::string_view otherwise) {
  for (const NameRule& rule : rules) {
    if (IsOneOf(name, rule.names)) return rule.choice;
  }
  return otherwise;
}

inline constexpr NameList kCatapults = {"投石兵", "黄巾_投石兵", "西凉_投石兵"};
inline constexpr NameList kBosses = {"BOSS张角", "BOSS董卓"};
inline constexpr std::string_view kSupplyTroop = "后勤兵";

// These stand by a machine, which a second skeleton draws, and never walk.
inline bool HasMachine(std::string_view name) {
  return name == kSupplyTroop || IsOneOf(name, kCatapults);
}
