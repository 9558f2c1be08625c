/*
 * Checks how records are read from JSON, both plainly and with checking. A record lists its fields
 * once in Describe, and the readers and the writer work from that list. The plain reader takes
 * values as they stand and throws RecordError at a wrong kind; the checking one goes on with a
 * usable value and gathers a Finding for each oddity. Findings keep the first few in full and
 * count the rest, which is why some tests compare whole lists and others only the count and the
 * summary.
 */
#include "host/records.h"

#include <gmock/gmock.h>

#include <chrono>

namespace {

using namespace host;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// The default level of 0 lies outside the range of 1 to 4, which lets the tests see that even a
// default is held to its range.
struct Unit {
  std::string name;
  int level = 0;
  std::vector<float> shares;

  // Label marks the field whose text names the record in findings. The range given for `shares`
  // applies to its elements one by one.
  void Describe(Fields& field) {
    field("level", level, {1, 4});
    field.Label("name", name);
    field("shares", shares, {0, 1});
  }
};

struct Army {
  std::vector<Unit> units;

  void Describe(Fields& field) { field("units", units); }
};

// Gives "place | names | field: value what". At the outermost level the place and names are empty,
// hence the expected lines that start with " |  | ".
std::string Shown(const Finding& finding) {
  std::string names;
  for (const std::string& name : finding.names) names += (names.empty() ? "" : " / ") + name;
  return Format("{} | {} | {}: {}{}{}", finding.place, names, finding.field, finding.value,
                finding.value.empty() ? "" : " ", finding.what);
}

// Reads `text` checking, and gives what was found, each finding in full.
template <class Record>
std::vector<std::string> ReadChecking(std::string_view text, Record& record) {
  const Findings findings = json::ReadChecked(text, [&](Fields& fields) { fields.Visit(record); });
  std::vector<std::string> shown;
  for (const Finding& finding : findings.first) shown.push_back(Shown(finding));
  // Only the first findings are kept in full, so a longer list would otherwise be compared as if
  // it were complete.
  EXPECT_EQ(findings.count, findings.first.size()) << "more findings than a test can see";
  return shown;
}

TEST(RangedRecords, AreReadAsWrittenUnlessRangesAreAskedFor) {
  const std::string text = R"({"units": [{"name": "关羽", "level": 9, "shares": [-2]}]})";

  // Ranges bind only a checking reader, so 9 and -2 come through unchanged.
  const Army plain = json::Read<Army>(text);
  EXPECT_EQ(plain.units[0].level, 9);
  EXPECT_THAT(plain.units[0].shares, ElementsAre(-2));

  Army bounded;
  EXPECT_THAT(ReadChecking(text, bounded),
              ElementsAre("units[0] | 关羽 | level: 9 is outside 1 to 4, so 4 is used",
                          "units[0] | 关羽 | shares[0]: -2 is outside 0 to 1, so 0 is used"));
  EXPECT_EQ(bounded.units[0].level, 4);
  EXPECT_THAT(bounded.units[0].shares, ElementsAre(0));
}

TEST(RangedRecords, KeepBothBoundsAndTellOnlyWhatLiesBeyond) {
  struct Case {
    std::string_view level;
    int kept;
    bool told;
  };
  // Both ends belong to the range. The last two do not fit an int, so they have to be held to the
  // range before they are converted.
  for (const Case& each :
       {Case{"0", 1, true}, Case{"1", 1, false}, Case{"4", 4, false}, Case{"5", 4, true},
        Case{"-2147483649", 1, true}, Case{"1e30", 4, true}}) {
    SCOPED_TRACE(each.level);
    Army army;
    // Doubled braces are how Format writes a single one.
    const auto findings = ReadChecking(
        Format(R"({{"units": [{{"name": "张飞", "level": {}, "shares": [0, 1]}}]}})", each.level),
        army);
    EXPECT_EQ(army.units[0].level, each.kept);
    EXPECT_EQ(findings.size(), each.told ? 1u : 0u);
  }
}

TEST(RangedRecords, OutsideAnyRecordAreHeldAndTold) {
  int level = 0;
  // The field is visited without a record around it, so the summary has no row to name.
  const Findings findings = json::ReadChecked(R"({"level": 9})", [&](Fields& fields) {
    fields("level", level, {1, 4});
  });

  EXPECT_EQ(level, 4);
  EXPECT_EQ(findings.Summary(), "level: 9 is outside 1 to 4, so 4 is used");
}

TEST(CheckingReaders, TakeAValueOfTheWrongKindAsMissingWhereOthersRefuseIt) {
  struct Case {
    std::string_view unit;
    std::string_view refusal;  // Of a reader that does not check.
    std::string_view finding;  // Of one that does.
  };
  // None of these units has a usable name, so the place stands in for it. For the bare 7 there is
  // no record to be inside of, so the finding belongs to the outermost level and its field is
  // units[1].
  const Case kCases[] = {
      {R"({"level": 1.5})", "units[1].level: expected a whole number",
       "units[1] | units[1] | level: 1.5 is not a whole number, so 1 is used"},
      {R"({"level": "3"})", "units[1].level: expected a whole number",
       R"(units[1] | units[1] | level: "3" is not a whole number, so 1 is used)"},
      {R"({"level": null})", "units[1].level: expected a whole number",
       "units[1] | units[1] | level: null is not a whole number, so 1 is used"},
      {R"({"name": 5})", "units[1].name: expected a text",
       "units[1] | units[1] | name: 5 is not a text, so its default is used"},
      {R"({"shares": {"a": 1}})", "units[1].shares: expected a list",
       R"(units[1] | units[1] | shares: {"a":1} is not a list, so its default is used)"},
      {R"({"shares": [0.5, "x"]})", "units[1].shares[1]: expected a number",
       R"(units[1] | units[1] | shares[1]: "x" is not a number, so its default is used)"},
      {"7", "units[1]: expected an object",
       " |  | units[1]: 7 is not an object, so its default is used"},
  };
  for (const Case& each : kCases) {
    const std::string text =
        Format(R"({{"units": [{{"name": "甲", "level": 2, "shares": []}}, {}]}})", each.unit);
    SCOPED_TRACE(text);
    EXPECT_THAT([&] { json::Read<Army>(text); }, ThrowsMessage<RecordError>(each.refusal));

    Army army;
    std::vector<std::string> findings = ReadChecking(text, army);
    // The short units also lack other fields. Those findings are dropped so that the one about the
    // wrong kind stands alone.
    std::erase_if(findings, [](const std::string& line) {
      return line.find(": missing, so ") != std::string::npos;
    });
    EXPECT_THAT(findings, ElementsAre(each.finding));
    // The faulty unit keeps its place in the list, even when it is no object at all.
    ASSERT_EQ(army.units.size(), 2u);
    EXPECT_EQ(army.units[0].level, 2);
  }

  Army army;
  ReadChecking(R"({"units": [{"name": "乙", "level": "high", "shares": [1, "x", 0.5]}]})", army);
  EXPECT_EQ(army.units[0].name, "乙");
  EXPECT_EQ(army.units[0].level, 1);  // Its default, 0, lies outside its range.

  Army missing;
  EXPECT_THAT(ReadChecking(R"({"units": [{"name": "丙", "shares": []}]})", missing),
              ElementsAre("units[0] | 丙 | level: missing, so 1 is used"));
  EXPECT_EQ(missing.units[0].level, 1);
  // The wrong element becomes 0 in its place, so those after it keep their index.
  EXPECT_THAT(army.units[0].shares, ElementsAre(1, 0, 0.5));
  // Of an outermost value that is no record, nothing could be used.
  EXPECT_THAT([&] { ReadChecking("[1]", army); }, ThrowsMessage<RecordError>("expected an object"));
}

TEST(Records, ThatDoNotParseSayWhereInPlainWordsAndQuoteLittle) {
  // The twelfth character is the brace that closes the object while the list is still open.
  EXPECT_THAT([] { json::Read<Army>("{\"units\": [}"); },
              ThrowsMessage<RecordError>(
                  testing::AllOf(testing::StartsWith("parse error at line 1, column 12"),
                                 testing::Not(HasSubstr("json.exception")))));

  std::string long_text;
  for (int i = 0; i < 100'000; ++i) long_text += "关";
  // A raw line break is not allowed inside a JSON string, so parsing fails only after 300,000
  // bytes of text. The message has to quote the start of that and stay under 300 bytes.
  EXPECT_THAT([&] { json::Read<Army>("{\"units\": \"" + long_text + "\n\"}"); },
              ThrowsMessage<RecordError>(testing::AllOf(
                  HasSubstr("last read: '\"关关"),
                  testing::ResultOf([](const std::string& reason) { return reason.size(); },
                                    testing::Lt(300u)))));
}

struct Hero {
  int id = 0;
  std::string name;

  void Describe(Fields& field) {
    field("id", id);
    field.Label("name", name);
  }
};

struct Roster {
  std::vector<Hero> heroes;
  std::vector<Hero> reserve;

  void Describe(Fields& field) {
    // Rows reports a list without rows, and each Unique reports rows that share that key.
    // `reserve` is an ordinary field, so it may be empty or hold duplicates without a finding.
    field.Rows("heroes", heroes, Unique{"id", &Hero::id}, Unique{"name", &Hero::name});
    field("reserve", reserve);
  }
};

TEST(CheckingReaders, TellOfKeysMissingAndUnknownAndLeaveTheirFieldsAsTheyWere) {
  // The second read uses the same roster, so the 5 has to survive a text without "reserve".
  Roster roster{.reserve = {{.id = 5}}};
  // A misspelt key gives two findings: the real one is missing and the written one is unknown.
  EXPECT_THAT(ReadChecking(R"({"heroes": [{"id": 1, "nmae": "关羽"}], "reserve": [{"id": 5,
                                           "name": ""}], "extra": 0})",
                           roster),
              ElementsAre("heroes[0] | heroes[0] | name: missing, so its default is used",
                          "heroes[0] | heroes[0] | nmae: unknown, so ignored",
                          " |  | extra: unknown, so ignored"));
  EXPECT_EQ(roster.heroes[0].id, 1);
  EXPECT_THAT(ReadChecking(R"({"heroes": [{"id": 1, "name": "关羽"}]})", roster),
              ElementsAre(" |  | reserve: missing, so its default is used"));
  EXPECT_EQ(roster.reserve[0].id, 5);

  Roster plain = json::Read<Roster>(R"({"heroes": [{"nmae": "关羽"}]})");
  EXPECT_EQ(plain.heroes[0].name, "");
}

TEST(CheckingReaders, TellOfKeysWrittenTwiceAndTakeTheLast) {
  // The two values differ in each pair, 1 and 2 for the id and an empty and a filled list for the
  // reserve, so the result shows which one was taken.
  const std::string text = R"({"heroes": [{"id": 1, "name": "关羽", "id": 2}],
                               "reserve": [], "reserve": [{"id": 5, "name": "张飞"}]})";
  Roster roster;
  EXPECT_THAT(ReadChecking(text, roster),
              ElementsAre("heroes[0] | 关羽 | id: written twice, so the last is used",
                          " |  | reserve: written twice, so the last is used"));
  EXPECT_EQ(roster.heroes[0].id, 2);
  EXPECT_EQ(roster.reserve.at(0).id, 5);

  // A reader that does not check takes the last as well, in silence.
  EXPECT_EQ(json::Read<Roster>(text).heroes[0].id, 2);
}

TEST(CheckingReaders, TellOfRowsThatAreNoneOrShareAKey) {
  Roster roster;
  EXPECT_THAT(ReadChecking(R"({"heroes": [], "reserve": []})", roster),
              ElementsAre(" |  | heroes: no rows"));
  // The third hero repeats both keys of the first and is told once for each. The reserve repeats
  // its rows too and stays silent.
  EXPECT_THAT(ReadChecking(R"({"heroes": [{"id": 1, "name": "关羽"}, {"id": 2, "name": "张飞"},
                                          {"id": 1, "name": "关羽"}], "reserve": [{"id": 1,
                                          "name": "关羽"}, {"id": 1, "name": "关羽"}]})",
                           roster),
              ElementsAre("heroes[2] | 关羽 | id: 1 is also the id of heroes[0]",
                          "heroes[2] | 关羽 | name: 关羽 is also the name of heroes[0]"));
  // The same text read plainly is taken as it stands, and nothing is told.
  EXPECT_EQ(json::Read<Roster>(R"({"heroes": []})").heroes.size(), 0u);
}

// Rows of distinct keys but for the last, which has the first one's.
std::string ManyHeroes(int count) {
  // Gives count + 1 rows, the last at index `count`. The rows of the loop end in a comma, so the
  // closing one is written apart.
  std::string text = R"({"reserve": [], "heroes": [)";
  for (int i = 0; i < count; ++i) text += Format(R"({{"id": {}, "name": "h{}"}},)", i, i);
  return text + R"({"id": 0, "name": "h0"}]})";
}

TEST(CheckingReaders, FindTheRowsThatShareAKeyAmongManyInLinearTime) {
  constexpr int kRows = 200'000;  // A check that compared each row with each would take minutes.
  const std::string text = ManyHeroes(kRows);
  Roster roster;

  const auto began = std::chrono::steady_clock::now();
  EXPECT_THAT(
      ReadChecking(text, roster),
      ElementsAre(Format("heroes[{}] | h0 | id: 0 is also the id of heroes[0]", kRows),
                  Format("heroes[{}] | h0 | name: h0 is also the name of heroes[0]", kRows)));
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(20));
}

TEST(CheckingReaders, FindTheKeysWrittenTwiceAmongManyInLinearTime) {
  constexpr int kKeys = 250'000;  // A search of the keys told so far would take a minute.
  std::string keys;
  for (int i = 0; i < kKeys; ++i) keys += Format(R"("k{}": 0, )", i);
  // The whole run of keys is written two times into one hero. It ends in a comma, so the id can
  // follow it.
  const std::string text = Format(R"({{"heroes": [{{{}{}"id": 1}}], "reserve": []}})", keys, keys);
  Roster roster;

  const auto began = std::chrono::steady_clock::now();
  // Called directly because ReadChecking fails when there are more findings than are kept.
  const Findings findings = json::ReadChecked(text, [&](Fields& fields) { fields.Visit(roster); });
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(20));
  // Each key unknown and written twice, and the name missing.
  EXPECT_EQ(findings.count, 2u * kKeys + 1);
}

TEST(CheckingReaders, KeepTheFirstFewFindingsAndCountTheRest) {
  std::string text = R"({"heroes": [{"id": 1, "name": "关羽"}], "reserve": [)";
  for (int i = 0; i < 1000; ++i) text += Format(R"({{"id": {}}},)", i);
  // Ends the loop's trailing comma with one more row, which makes 1001 rows without a name.
  text += R"({"id": 0}], "extra": 1})";
  Roster roster;

  const Findings findings = json::ReadChecked(text, [&](Fields& fields) { fields.Visit(roster); });

  EXPECT_EQ(findings.count, 1001 + 1u);  // The reserve's names, and the unknown key.
  ASSERT_EQ(findings.first.size(), Findings::kMostKept);
  // Three findings are spelled out, and 1002 - 3 = 999 are left to count.
  EXPECT_EQ(findings.Summary(),
            "row reserve[0], name: missing, so its default is used; "
            "row reserve[1], name: missing, so its default is used; "
            "row reserve[2], name: missing, so its default is used; and 999 more");
  EXPECT_EQ(roster.reserve.size(), 1001u);
}

TEST(CheckingReaders, FindNothingInWhatTheWriterWrote) {
  // The reserve holds one hero with nothing but defaults. The writer has to write those as well,
  // or the reader would tell of missing keys.
  Roster roster{.heroes = {{1, "关羽"}}, .reserve = {{}}};
  Roster read;
  EXPECT_THAT(ReadChecking(json::Write(roster), read), IsEmpty());
}

TEST(Findings, AreToldInALineThatCutsEachNameKeyAndValueShort) {
  std::string long_name;
  for (int i = 0; i < 60; ++i) long_name += "关";
  // Forty characters are kept, counted in bytes for substr, and the ellipsis comes after them.
  const std::string cut = long_name.substr(0, 40 * std::string("关").size()) + "…";
  const Finding shared{.kind = Finding::Kind::Shared,
                       .place = "heroes[7]",
                       .names = {long_name},
                       .field = "name",
                       .value = long_name,
                       .what = "is also the name of heroes[0]"};
  const Finding unknown{.kind = Finding::Kind::Unknown,
                        .place = "heroes[8]",
                        .names = {"heroes[8]"},
                        .field = std::string(50'000, 'k') + "\x1b[2J",
                        .what = "unknown, so ignored"};

  // A named row shows its place in brackets, while one known only by its place shows that once, as
  // in the next expectation.
  EXPECT_EQ(Told(shared),
            Format("row {} (heroes[7]), name: {} is also the name of heroes[0]", cut, cut));
  EXPECT_EQ(Told(unknown), Format("row heroes[8], {}…: unknown, so ignored", std::string(40, 'k')));

  // A line has room for a few findings, not for three as long as these.
  const Findings findings{.first = {unknown, unknown, shared}, .count = 5};
  // Two findings are told, and 5 - 2 = 3 remain: the third in the list and two that were only
  // counted.
  EXPECT_EQ(findings.Summary(), Told(unknown) + "; " + Told(unknown) + "; and 3 more");
}

}  // namespace
