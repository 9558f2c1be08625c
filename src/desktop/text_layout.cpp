/*
 * Turns UTF-8 text into letters with pen positions. Breaking works in ems, so it does not depend
 * on the font size; placing then scales by that size and aligns the lines in the box. Both measure
 * with the same `width_of`, so a line is as wide when placed as when it was broken.
 */
#include "desktop/text_layout.h"

#include <limits>

#include "host/text.h"

namespace desktop {
namespace {

constexpr std::u32string_view kClosing = U"，。、；：？！）》」』】〉”’…—·％～,.;:?!)]}%";
constexpr std::u32string_view kOpening = U"（《「『【〈“‘([{";
constexpr char32_t kFirstIdeograph = U'\u2e80';

constexpr float kMiddleAboveBaseline = 0.35f;  // Of a Chinese character, in ems.
constexpr float kRoundingSlack = 0.01f;        // A text that fits exactly must not wrap.

// The first two tests forbid a break and outrank the last, which allows one after a space or
// beside an ideograph. So "a好" may break, but "ab" and "好。" may not.
bool MayBreakBetween(char32_t before, char32_t after) {
  if (after == U' ') return false;
  if (kClosing.find(after) != kClosing.npos || kOpening.find(before) != kOpening.npos) return false;
  return before == U' ' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

// How many letters of `paragraph` go on its first line; at least one.
std::size_t FirstLineLength(std::u32string_view paragraph, float ems, const WidthOf& width_of) {
  std::size_t last_break = 0;
  float width = 0;
  for (std::size_t i = 0; i < paragraph.size(); ++i) {
    width += width_of(paragraph[i]);
    if (i == 0) continue;
    if (MayBreakBetween(paragraph[i - 1], paragraph[i])) last_break = i;
    // Spaces may overhang, since BreakLines trims them. With letters of 0.5 em and room for 2, "ab
    // cd" overflows at "d" (2.5), and the last break, at 3, leaves "ab " on the line. A word with
    // no break is cut at `i`.
    if (width > ems + kRoundingSlack && paragraph[i] != U' ') return last_break ? last_break : i;
  }
  return paragraph.size();
}

// How much of the spare room lies before the text.
float ShareBefore(host::Align align) {
  return align == host::Align::Start ? 0 : align == host::Align::Centre ? 0.5f : 1;
}

}  // namespace

std::vector<std::u32string_view> BreakLines(std::u32string_view text, float ems,
                                            const WidthOf& width_of) {
  std::vector<std::u32string_view> lines;
  while (!text.empty()) {
    const std::u32string_view paragraph = text.substr(0, text.find(U'\n'));
    std::u32string_view line = paragraph.substr(0, FirstLineLength(paragraph, ems, width_of));
    text.remove_prefix(line.size());
    // An empty paragraph still yields an empty line, and dropping its newline is what moves the
    // loop on. A newline at the very end adds no further line.
    if (text.starts_with(U'\n')) text.remove_prefix(1);
    while (line.ends_with(U' ')) line.remove_suffix(1);
    lines.push_back(line);
  }
  return lines;
}

std::vector<PlacedLetter> LayOut(const host::TextDraw& text, const WidthOf& width_of) {
  const auto& [utf8, box, style] = text;
  const std::u32string letters = host::DecodeUtf8(utf8);
  // Without wrapping, only newlines break. The size must be above zero here; the renderer skips
  // other text before calling.
  const float ems = style.wrap ? box.width / style.size : std::numeric_limits<float>::infinity();
  const std::vector<std::u32string_view> lines = BreakLines(letters, ems, width_of);

  const float line_height = kLineHeight * style.size;
  const float height = line_height * static_cast<float>(lines.size());
  const float top = box.y + (box.height - height) * ShareBefore(style.vertical);
  // The pen marks the baseline: at size 20 it lies 7 below the middle of its row.
  host::Vec2 pen(0, top + line_height / 2 + kMiddleAboveBaseline * style.size);

  std::vector<PlacedLetter> placed;
  placed.reserve(letters.size());
  for (const std::u32string_view line : lines) {
    float width = 0;
    for (const char32_t letter : line) width += width_of(letter) * style.size;
    pen.x = box.x + (box.width - width) * ShareBefore(style.horizontal);
    for (const char32_t letter : line) {
      if (letter > U' ') placed.push_back({letter, pen});
      pen.x += width_of(letter) * style.size;
    }
    pen.y += line_height;
  }
  return placed;
}

}  // namespace desktop
