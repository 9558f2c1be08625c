/*
 * Checks how text from outside is made fit to show and how notices about files reach their
 * listeners. Printable escapes control characters and invalid UTF-8, and can cut the result to a
 * number of shown characters; notices pass both their words and their file names through the same
 * kind of escaping. A notice is told once for each pair of fault and file, counted from the first
 * time that somebody hears it, so the order of subscribing and telling matters in these tests.
 */
#include "host/log.h"

#include <gmock/gmock.h>

#include "host/per_run.h"

namespace {

using namespace host;
using testing::ElementsAre;

TEST(Printable, EscapesControlsAndWhatIsNotUtf8) {
  const std::pair<std::string, std::string> kCases[] = {
      {"关羽 ~ \\x1b", "关羽 ~ \\x1b"},  // Nothing to escape, a backslash included.
      {"\x1b]0;title\x07\x1b[2J", "\\x1b]0;title\\x07\\x1b[2J"},
      {"a\nb\tc\x7f", "a\\x0ab\\x09c\\x7f"},
      {"\x1f\x20", "\\x1f "},
      {"\x87 and \xff", "\\x87 and \\xff"},
      {"\xc2\x80 \xc2\x9f \xc2\xa0", "\\u0080 \\u009f \xc2\xa0"},     // The second set of controls.
      {"\xc0\xaf \xc1\xbf", "\\xc0\\xaf \\xc1\\xbf"},                 // Overlong.
      {"\xe0\x9f\xbf \xe0\xa0\x80", "\\xe0\\x9f\\xbf \xe0\xa0\x80"},  // Overlong, and the least.
      {"\xed\xa0\x80 \xed\x9f\xbf", "\\xed\\xa0\\x80 \xed\x9f\xbf"},  // A surrogate, and below.
      {"\xf4\x90\x80\x80 \xf4\x8f\xbf\xbf", "\\xf4\\x90\\x80\\x80 \xf4\x8f\xbf\xbf"},
      {"\xf0\x8f\xbf\xbf \xf0\x90\x80\x80", "\\xf0\\x8f\\xbf\\xbf \xf0\x90\x80\x80"},
      {"关\xe7\xbe", "关\\xe7\\xbe"},  // Cut short.
      {std::string("a\0b", 3), "a\\x00b"},
  };
  for (const auto& [text, shown] : kCases) {
    EXPECT_EQ(Printable(text), shown);
    // Escaping twice changes nothing, because a backslash is left alone. The price is that an
    // escape cannot be told from the same characters in the input.
    EXPECT_EQ(Printable(shown), shown);
  }
}

TEST(Printable, CutsShortAfterAWholeCharacterOrEscape) {
  struct Case {
    std::string text;
    std::size_t most;
    std::string shown;
  };
  // The limit counts characters as shown, and the ellipsis comes on top of it. An escape such as
  // \x1b counts as four, so "ab" and one escape fill 6 exactly, while with 5 the escape is dropped
  // whole.
  const Case kCases[] = {
      {"关羽张飞", 4, "关羽张飞"},
      {"关羽张飞", 3, "关羽张…"},
      {"ab\x1b", 6, "ab\\x1b"},
      {"ab\x1b"
       "c",
       6, "ab\\x1b…"},
      {"ab\x1b", 5, "ab…"},  // An escape is shown whole or not at all.
      {"\xe5\x85\xb3\xe7\xbe", 5, "关\\xe7…"},
      {"", 0, ""},
  };
  for (const Case& each : kCases) {
    EXPECT_EQ(Printable(each.text, each.most), each.shown) << each.text;
  }
  std::string names;
  for (int i = 0; i < 50; ++i) names += "关";
  // substr counts bytes, so the forty characters kept are multiplied by the size of one.
  EXPECT_EQ(Excerpt(names), names.substr(0, 40 * std::string_view("关").size()) + "…");
}

TEST(ParseDigits, TakesOnlyANumberAsTheGameWritesOneIntoAFileName) {
  EXPECT_EQ(ParseDigits("7"), 7);
  // One more than a signed 32-bit integer holds, so the result has to be wider.
  EXPECT_EQ(ParseDigits("2147483648"), 2'147'483'648);
  // With signs, spaces and leading zeros refused, a number has just one accepted spelling. Zero is
  // refused too.
  for (const std::string_view refused : {"", "0", "05", "+5", "-5", "-0", " 5", "5 ", "5a"}) {
    EXPECT_EQ(ParseDigits(refused), std::nullopt) << refused;
  }
}

// The subscription is bound to this object and ends with it. The callback holds `this`, so a
// listener must stay where it was made; it copies the text because a view need not outlive the
// call.
struct Listener : Referent {
  Listener() {
    log::SubscribeNotices(*this, [this](std::string_view text) { heard.emplace_back(text); });
  }
  std::vector<std::string> heard;
};

TEST(Notices, AreToldOnceARunForEachFaultOfAFileFromTheFirstThatIsHeardAndEscaped) {
  const RunStorage run;
  // Nobody hears this one, nor the one after `gone` has left, so neither uses up the single
  // telling.
  log::Notice(LogType::Warning, log::FileFault::Damaged, "a.json", "damaged");
  { const Listener gone; }
  log::Notice(LogType::Warning, log::FileFault::Damaged, "a.json", "damaged");

  const Listener listener;
  log::Notice(LogType::Warning, log::FileFault::Damaged, "a.json", "damaged at \x1b[2J");
  // Dropped although its words differ, since the fault and the file decide what counts as told.
  log::Notice(LogType::Warning, log::FileFault::Damaged, "a.json", "damaged");
  log::Notice(LogType::Warning, log::FileFault::Damaged, "b.json", "\x87");
  log::Notice(LogType::Warning, log::FileFault::Unwritable, "a.json", "not saved");
  log::Notice(LogType::Warning, log::FileFault::Unwritable, "a.json", "not saved");
  EXPECT_THAT(listener.heard,
              ElementsAre("a.json: damaged at \\x1b[2J", "b.json: \\x87", "a.json: not saved"));
}

TEST(Notices, ShowOfALongFileNameTheStartAndTheEndAtWholeCharacters) {
  const RunStorage run;
  const Listener listener;
  const auto repeated = [](int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "关";
    return text;
  };

  // "Art/" and ".json" add 9 characters: 111 + 9 = 120 is shown whole, and 121 is cut to the first
  // 40 and the last 80. The two longer names look alike when shown, yet both are told, so the full
  // name is what gets compared.
  for (const int length : {111, 112, 10'000}) {
    log::Notice(LogType::Error, log::FileFault::Unreadable, Format("Art/{}.json", repeated(length)),
                "not shown");
  }
  // An escape counts as the characters that it shows, at the end as at the start.
  std::string escapes;
  // Thirty escapes show as 120 characters, of which the last 80 make the 20 escapes expected
  // below.
  for (int i = 0; i < 30; ++i) escapes += "\x1b";
  log::Notice(LogType::Error, log::FileFault::Unreadable, "Art/" + repeated(200) + escapes,
              "not shown");

  std::string shown_escapes;
  for (int i = 0; i < 20; ++i) shown_escapes += "\\x1b";
  EXPECT_THAT(listener.heard,
              ElementsAre(Format("Art/{}.json: not shown", repeated(111)),
                          Format("Art/{}…{}.json: not shown", repeated(36), repeated(75)),
                          Format("Art/{}…{}.json: not shown", repeated(36), repeated(75)),
                          Format("Art/{}…{}: not shown", repeated(36), shown_escapes)));
}

}  // namespace
