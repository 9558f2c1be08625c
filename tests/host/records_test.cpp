#include "host/records.h"

#include <gmock/gmock.h>

namespace {

using namespace host;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

struct Unit {
  std::string name;
  int level = 0;
  std::vector<float> shares;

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

// Reads `text` heeding, and gives what was found.
template <class Record>
std::vector<std::string> ReadHeeding(std::string_view text, Record& record) {
  std::vector<std::string> findings;
  json::ReadWith(
      text, [&](Fields& fields) { fields.Visit(record); },
      [&](const Finding& finding) {
        findings.push_back(
            Format("{} | {} | {}: {}", finding.place, finding.row, finding.field, finding.what));
      });
  return findings;
}

std::vector<std::string> ReadBounded(std::string_view text, Army& army) {
  return ReadHeeding(text, army);
}

TEST(RangedRecords, AreReadAsWrittenUnlessRangesAreAskedFor) {
  const std::string text = R"({"units": [{"name": "关羽", "level": 9, "shares": [-2]}]})";

  const Army plain = json::Read<Army>(text);
  EXPECT_EQ(plain.units[0].level, 9);
  EXPECT_THAT(plain.units[0].shares, ElementsAre(-2));

  Army bounded;
  EXPECT_THAT(ReadBounded(text, bounded),
              ElementsAre("units[0] | 关羽 | level: 9 is outside 1 to 4, so 4 is used",
                          "units[0] | 关羽 | shares[0]: -2 is outside 0 to 1, so 0 is used"));
  EXPECT_EQ(bounded.units[0].level, 4);
  EXPECT_THAT(bounded.units[0].shares, ElementsAre(0));
}

TEST(RangedRecords, StillRefuseWhatIsNoNumberOfTheirKind) {
  for (const std::string_view level : {"1.5", "\"3\"", "null"}) {
    SCOPED_TRACE(level);
    Army army;
    EXPECT_THAT([&] { ReadBounded(Format(R"({{"units": [{{"level": {}}}]}})", level), army); },
                ThrowsMessage<RecordError>(HasSubstr("units[0].level: expected a whole number")));
  }
  Army army;
  EXPECT_THAT(ReadBounded(R"({"units": [{"name": "", "level": 2, "shares": []},
                                        {"name": "", "level": 1e30, "shares": []}]})",
                          army),
              ElementsAre("units[1] | units[1] | level: 1e+30 is outside 1 to 4, so 4 is used"));
  EXPECT_THAT(ReadBounded(R"({"units": []})", army), IsEmpty());
}

TEST(Records, ThatDoNotParseSayWhereInPlainWords) {
  EXPECT_THAT([] { json::Read<Army>("{\"units\": [}"); },
              ThrowsMessage<RecordError>(
                  testing::AllOf(testing::StartsWith("parse error at line 1, column 12"),
                                 testing::Not(HasSubstr("json.exception")))));
}

TEST(RangedRecords, KeepBothBoundsAndTellOnlyWhatLiesBeyond) {
  struct Case {
    std::string_view level;
    int kept;
    bool told;
  };
  for (const Case& each : {Case{"0", 1, true}, Case{"1", 1, false}, Case{"4", 4, false},
                           Case{"5", 4, true}, Case{"-2147483649", 1, true}}) {
    SCOPED_TRACE(each.level);
    Army army;
    const auto findings = ReadBounded(
        Format(R"({{"units": [{{"name": "张飞", "level": {}, "shares": [0, 1]}}]}})", each.level),
        army);
    EXPECT_EQ(army.units[0].level, each.kept);
    EXPECT_EQ(findings.size(), each.told ? 1u : 0u);
  }
}

TEST(RangedRecords, OutsideAnyRecordAreHeldAndTold) {
  int level = 0;
  std::vector<std::string> findings;
  json::ReadWith(
      R"({"level": 9})",
      [&](Fields& fields) {
        fields("level", level, {1, 4});
      },
      [&](const Finding& finding) { findings.push_back(finding.field + ": " + finding.what); });

  EXPECT_EQ(level, 4);
  EXPECT_THAT(findings, ElementsAre("level: 9 is outside 1 to 4, so 4 is used"));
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
    field.Rows("heroes", heroes, Unique{"id", &Hero::id}, Unique{"name", &Hero::name});
    field("reserve", reserve);
  }
};

TEST(HeedingReaders, TellOfKeysMissingAndUnknownAndLeaveTheirFieldsAsTheyWere) {
  Roster roster{.reserve = {{.id = 5}}};
  EXPECT_THAT(ReadHeeding(R"({"heroes": [{"id": 1, "nmae": "关羽"}], "extra": 0})", roster),
              ElementsAre("heroes[0] | heroes[0] | name: missing, so its default is used",
                          "heroes[0] | heroes[0] | nmae: unknown, so ignored",
                          " |  | reserve: missing, so its default is used",
                          " |  | extra: unknown, so ignored"));
  EXPECT_EQ(roster.heroes[0].id, 1);
  EXPECT_EQ(roster.reserve[0].id, 5);

  Roster plain = json::Read<Roster>(R"({"heroes": [{"nmae": "关羽"}]})");
  EXPECT_EQ(plain.heroes[0].name, "");
}

TEST(HeedingReaders, TellOfRowsThatAreNoneOrShareAKey) {
  Roster roster;
  EXPECT_THAT(ReadHeeding(R"({"heroes": [], "reserve": []})", roster),
              ElementsAre(" |  | heroes: no rows"));
  EXPECT_THAT(ReadHeeding(R"({"heroes": [{"id": 1, "name": "关羽"}, {"id": 2, "name": "张飞"},
                                          {"id": 1, "name": "关羽"}], "reserve": [{"id": 1,
                                          "name": "关羽"}, {"id": 1, "name": "关羽"}]})",
                          roster),
              ElementsAre("heroes[2] | 关羽 | id: 1 is also the id of heroes[0]",
                          "heroes[2] | 关羽 | name: 关羽 is also the name of heroes[0]"));
  // The same text read plainly is taken as it stands, and nothing is told.
  EXPECT_EQ(json::Read<Roster>(R"({"heroes": []})").heroes.size(), 0u);
}

TEST(HeedingReaders, FindNothingInWhatTheWriterWrote) {
  Roster roster{.heroes = {{1, "关羽"}}, .reserve = {{}}};
  Roster read;
  EXPECT_THAT(ReadHeeding(json::Write(roster), read), IsEmpty());
}

}  // namespace
