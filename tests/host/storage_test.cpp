#include "host/storage.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "host/files.h"
#include "host/preferences.h"
#include "support/session.h"

namespace {

using namespace host;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::ThrowsMessage;

enum class Side { 魏, 蜀 };

Names NamesOf(Side) {
  static constexpr std::string_view kNames[] = {"魏", "蜀"};
  return kNames;
}

struct Row {
  std::string name;
  int level = 1;
  float share = 0;
  Side side = Side::魏;
  std::optional<bool> seen;

  void Describe(Fields& field) {
    field("name", name);
    field("level", level);
    field("share", share);
    field("side", side);
    field("seen", seen);
  }
};

struct Table {
  std::vector<Row> rows;

  void Describe(Fields& field) { field("rows", rows); }
};

std::filesystem::path PathOf(std::string_view name) { return settings().data_dir / name; }

TEST(Records, AreWrittenInFieldOrderAndReadBackAlike) {
  const std::string text =
      R"({"rows":[{"name":"关\"羽","level":-3,"share":0.3,"side":"蜀","seen":false},)"
      R"({"name":"","level":1,"share":0.0,"side":"魏"}]})";
  EXPECT_EQ(json::Write(Table{{{"关\"羽", -3, 0.3f, Side::蜀, false}, {}}}), text);
  EXPECT_EQ(json::Write(json::Read<Table>(text)), text);
}

TEST(Records, KeepTheirDefaultsForMissingKeysAndIgnoreStrangeOnes) {
  const Row row = json::Read(R"({"share": 2, "seen": null, "other": []})", Row{.level = 5});
  EXPECT_EQ(row.level, 5);
  EXPECT_EQ(row.share, 2);
  EXPECT_EQ(row.seen, std::nullopt);
}

TEST(Records, SayWhichRowAndFieldIsWrong) {
  const std::pair<std::string, std::string> kCases[] = {
      {R"({"level": "3"})", "rows[1].level: expected a whole number"},
      {R"({"level": 1.5})", "rows[1].level: expected a whole number"},
      {R"({"level": 2147483648})", "rows[1].level: expected a smaller number"},
      {R"({"share": 1e60})", "rows[1].share: expected a smaller number"},
      {R"({"name": null})", "rows[1].name: expected a text"},
      {R"({"seen": 1})", "rows[1].seen: expected true or false"},
      {R"({"side": "晋"})", "rows[1].side: unknown member \"晋\""},
      {"7", "rows[1]: expected an object"},
      {"{", "line 1"},
      {std::string(100'000, '['), "nested too deeply"},
  };
  for (const auto& each : kCases) {
    EXPECT_THAT([&] { json::Read<Table>(R"({"rows": [{}, )" + each.first + "]}"); },
                ThrowsMessage<RecordError>(HasSubstr(each.second)));
  }
}

TEST(Storage, KeepsRecordsAndPreferencesForTheNextRun) {
  const TempDir home;
  const Session::Options options{.settings = {.data_dir = home.path() / "not/made/yet"}};
  {
    const Session session({}, options);
    EXPECT_FALSE(storage::Load<Row>("row.json"));
    storage::Save("row.json", Row{.level = 4});
    preferences::SetInt("a", 1);
    preferences::SetInt("b", 2);
    preferences::SetInt("a", 3);
  }
  const Session session({}, options);
  EXPECT_EQ(storage::Load<Row>("row.json").value().level, 4);
  EXPECT_THAT(
      (std::array{preferences::GetInt("a"), preferences::GetInt("b"), preferences::GetInt("c")}),
      ElementsAre(3, 2, 0));
}

TEST(Storage, SetsADamagedFileAside) {
  Session session;
  storage::WriteText("row.json", R"({"level": "high"})");
  EXPECT_FALSE(storage::Load<Row>("row.json"));
  storage::Save("row.json", Row());

  EXPECT_EQ(files::Read(PathOf("row.json.bad")).text, R"({"level": "high"})");
  EXPECT_TRUE(storage::Load<Row>("row.json"));
  EXPECT_THAT(session.TakeWarnings(), ElementsAre(HasSubstr("level")));
}

TEST(Storage, LeavesADamagedFileAloneUntilItCanBeSetAside) {
  Session session;
  storage::WriteText("row.json", "damaged");
  std::filesystem::create_directory(PathOf("row.json.bad"));
  EXPECT_FALSE(storage::Load<Row>("row.json"));
  storage::Save("row.json", Row());
  EXPECT_EQ(files::Read(PathOf("row.json")).text, "damaged");

  std::filesystem::remove(PathOf("row.json.bad"));
  EXPECT_FALSE(storage::Load<Row>("row.json"));
  storage::Save("row.json", Row{.level = 2});
  storage::Save("row.json", Row{.level = 3});
  EXPECT_EQ(files::Read(PathOf("row.json.bad")).text, "damaged");
  EXPECT_EQ(storage::Load<Row>("row.json").value().level, 3);
}

TEST(Storage, NeverOverwritesWhatItCannotRead) {
  Session session;
  // A link to itself cannot be read even with every permission, yet could be replaced.
  std::filesystem::create_symlink("row.json", PathOf("row.json"));
  EXPECT_FALSE(storage::Load<Row>("row.json"));
  storage::Save("row.json", Row());

  EXPECT_TRUE(std::filesystem::is_symlink(PathOf("row.json")));
  EXPECT_THAT(session.TakeWarnings(), SizeIs(1));
}

TEST(Storage, AKillInMidWriteLeavesAWholeFile) {
  const Session session;
  const std::array texts{std::string(300'000, 'a'), std::string(200'000, 'b')};
  storage::WriteText("save", texts[0]);

  for (unsigned round = 0; round < 20; ++round) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    for (std::size_t i = 0; writer == 0; ++i) storage::WriteText("save", texts[i % 2]);
    usleep(1000 + round * 370);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    const std::string found = files::Read(PathOf("save")).text;
    ASSERT_TRUE(found == texts[0] || found == texts[1]) << found.size() << " bytes";
  }
}

}  // namespace
