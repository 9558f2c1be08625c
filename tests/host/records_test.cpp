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

// Reads `text` heeding ranges, and gives what was reported.
std::vector<std::string> ReadBounded(std::string_view text, Army& army) {
  std::vector<std::string> reports;
  json::ReadWith(
      text, [&](Fields& fields) { fields.Visit(army); },
      [&](const OutOfRange& number) {
        reports.push_back(Format("{}: {} {} not in {}, {} kept", number.row, number.field,
                                 number.value, number.range, number.kept));
      });
  return reports;
}

TEST(RangedRecords, AreReadAsWrittenUnlessRangesAreAskedFor) {
  const std::string text = R"({"units": [{"name": "关羽", "level": 9, "shares": [-2]}]})";

  const Army plain = json::Read<Army>(text);
  EXPECT_EQ(plain.units[0].level, 9);
  EXPECT_THAT(plain.units[0].shares, ElementsAre(-2));

  Army bounded;
  EXPECT_THAT(ReadBounded(text, bounded), ElementsAre("关羽: level 9 not in 1 to 4, 4 kept",
                                                      "关羽: shares[0] -2 not in 0 to 1, 0 kept"));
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
  EXPECT_THAT(ReadBounded(R"({"units": [{"level": 2}, {"level": 1e30}]})", army),
              ElementsAre("units[1]: level 1e+30 not in 1 to 4, 4 kept"));
  EXPECT_THAT(ReadBounded(R"({"units": []})", army), IsEmpty());
}

TEST(Records, ThatDoNotParseSayWhereInPlainWords) {
  EXPECT_THAT([] { json::Read<Army>("{\"units\": [}"); },
              ThrowsMessage<RecordError>(
                  testing::AllOf(testing::StartsWith("parse error at line 1, column 12"),
                                 testing::Not(HasSubstr("json.exception")))));
}

}  // namespace
