/*
 * Checks line breaking, alignment and UTF-8 decoding with a made-up letter width instead of a real
 * font, so that the expected numbers can be worked out by hand.
 */
#include "desktop/text_layout.h"

#include <gmock/gmock.h>

#include "host/text.h"

namespace desktop {
namespace {

using host::Align;
using host::Vec2;

// In ems: half for ASCII, one for the rest. "+12.5%" is thus 3 ems wide.
float Width(char32_t letter) { return letter < 0x80 ? 0.5f : 1; }

TEST(TextLayout, LinesBreakWhereAChineseReaderExpects) {
  struct Case {
    std::u32string_view text;
    float ems;
    std::vector<std::u32string_view> lines;
  };
  // A comma or closing mark may not begin a line, nor an opening bracket end one, so the letter
  // beside it moves too. Numbers stay whole, spaces at a break vanish, and a line takes at least
  // one letter even at width 0.
  const Case cases[] = {
      {U"天下大势", 4, {U"天下大势"}},
      {U"天下大势分久必合", 3, {U"天下大", U"势分久", U"必合"}},
      {U"天下大势，分久", 4, {U"天下大", U"势，分久"}},
      {U"必合。」合久", 3, {U"必", U"合。」", U"合久"}},
      {U"天下大（势）", 4, {U"天下大", U"（势）"}},
      {U"攻击力+12.5%提升", 4, {U"攻击力", U"+12.5%提", U"升"}},
      {U"one two  three", 4, {U"one two", U"three"}},
      {U"unbreakable", 3, {U"unbrea", U"kable"}},
      {U"天下\n\n大势", 2, {U"天下", U"", U"大势"}},
      {U"天下", 0, {U"天", U"下"}},
  };
  for (const auto& [text, ems, lines] : cases) EXPECT_EQ(BreakLines(text, ems, Width), lines);
}

TEST(TextLayout, EachLineIsAlignedInTheBox) {
  const auto pens = [](Align align) {
    const host::TextStyle style{.size = 20, .horizontal = align, .vertical = align};
    const auto letters = LayOut({"天下\n1", {100, 200, 100, 150}, style}, Width);
    // The newline yields no letter, so index 2 is the "1".
    return std::pair(letters.at(0).pen, letters.at(2).pen);
  };
  const auto [first, second] = pens(Align::Start);
  EXPECT_EQ(first.x, 100);
  EXPECT_THAT(first.y, testing::FloatNear(220, 2));
  EXPECT_EQ(second - first, Vec2(0, 25));
  // The lines are 40 and 10 wide in a box of 100, and together 50 high in one of 150: (100 - 40) /
  // 2 = 30, (100 - 10) / 2 = 45, (150 - 50) / 2 = 50.
  EXPECT_EQ(pens(Align::Centre), std::pair(first + Vec2(30, 50), second + Vec2(45, 50)));
  EXPECT_EQ(pens(Align::End), std::pair(first + Vec2(60, 100), second + Vec2(90, 100)));
}

TEST(TextLayout, MalformedBytesCostOnlyTheirOwnLetter) {
  EXPECT_EQ(host::DecodeUtf8("a·汉𠀀"), U"a·汉𠀀");
  // A sequence cut short, such as e6 b1, costs one replacement letter, not one per byte.
  EXPECT_EQ(host::DecodeUtf8("\x80蜀\xe6\xb1魏\xff吴\xe6"), U"\ufffd蜀\ufffd魏\ufffd吴\ufffd");
  // An overlong "/", an overlong "a", a surrogate and a code point past U+10FFFF: no letter hides
  // behind another's bytes.
  EXPECT_EQ(host::DecodeUtf8("\xc0\xaf|\xe0\x81\xa1|\xed\xa0\x80|\xf4\x90\x80\x80"),
            U"\ufffd\ufffd|\ufffd\ufffd\ufffd|\ufffd\ufffd\ufffd|\ufffd\ufffd\ufffd\ufffd");
}

}  // namespace
}  // namespace desktop
