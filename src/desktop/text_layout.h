// Breaks a text into lines and places its letters. It needs no window, only the letters' widths.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/draw_list.h"

namespace desktop {

inline constexpr float kLineHeight = 1.25f;  // In ems.

using WidthOf = std::function<float(char32_t)>;  // In ems.

struct PlacedLetter {
  char32_t letter;
  host::Vec2 pen;  // On the baseline, in logical units.
};

// Breaks at line feeds, and wherever a line would grow wider than `ems`: between Chinese characters
// or between words, but never before closing punctuation or after opening punctuation.
std::vector<std::u32string_view> BreakLines(std::u32string_view text, float ems,
                                            const WidthOf& width_of);

std::vector<PlacedLetter> LayOut(const host::TextDraw& text, const WidthOf& width_of);

}  // namespace desktop
