/*
 * Checks how records turn into JSON and back, and how saves reach the disk, also when files are
 * damaged or the file system refuses. A save is handed over and written later, first to a draft
 * that then takes the file's place. Tests therefore flush before they look at the disk, while
 * storage::Load already finds the newest text. Faults are planted as real files, links and
 * folders, or through a system_calls::Watch that makes chosen calls fail or wait while it lives.
 * What is told of them is then taken from the session as notices and warnings.
 */
#include "host/storage.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <future>
#include <thread>

#include "host/files.h"
#include "host/preferences.h"
#include "support/session.h"
#include "system_calls.h"

namespace {

using namespace host;
using testing::AllOf;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::ThrowsMessage;

enum class Side { 魏, 蜀 };

// Gives the texts that stand for the enum's members in JSON. They must be listed in the order of
// the members, because nothing else ties a name to its value. The array is static so that it
// outlives the call.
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

  // Serves both directions: writing visits the fields in this order, which is the order of the
  // keys in the text, and reading fills the same fields by key. A field that is not listed here is
  // neither saved nor loaded.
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

// What the file holds once every write has come to it.
std::string Written(std::string_view name) {
  // Without this the file may still hold an older text, or not exist yet, since saves are written
  // in the background. The read then goes past storage and shows what is really on the disk. A
  // missing file gives an empty text.
  storage::Flush();
  return files::Read(PathOf(name), files::kSave).text;
}

TEST(Records, AreWrittenInFieldOrderAndReadBackAlike) {
  const std::string text =
      R"({"rows":[{"name":"关\"羽","level":-3,"share":0.3,"side":"蜀","seen":false},)"
      R"({"name":"","level":1,"share":0.0,"side":"魏"}]})";
  // The second row has only defaults. Its empty optional is left out altogether, while its other
  // fields are written even though they hold their defaults.
  EXPECT_EQ(json::Write(Table{{{"关\"羽", -3, 0.3f, Side::蜀, false}, {}}}), text);
  EXPECT_EQ(json::Write(json::Read<Table>(text)), text);
}

TEST(Records, KeepTheirDefaultsForMissingKeysAndIgnoreStrangeOnes) {
  // The row that is passed in supplies the value of a missing key, hence the level of 5 and not
  // the 1 that Row itself declares. A null is accepted for the optional and empties it.
  const Row row = json::Read(R"({"share": 2, "seen": null, "other": []})", Row{.level = 5});
  EXPECT_EQ(row.level, 5);
  EXPECT_EQ(row.share, 2);
  EXPECT_EQ(row.seen, std::nullopt);
}

TEST(Records, SayWhichRowAndFieldIsWrong) {
  // The number 2147483648 is one more than a 32-bit int can hold, and 1e60 is far beyond a float.
  // The last two cases are broken as text, so they are refused by the parser and no row is named.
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
    // A sound empty row stands first, so the faulty one has index 1 and the path in the message
    // must count from zero.
    EXPECT_THAT([&] { json::Read<Table>(R"({"rows": [{}, )" + each.first + "]}"); },
                ThrowsMessage<RecordError>(HasSubstr(each.second)));
  }
}

TEST(Storage, KeepsRecordsAndPreferencesForTheNextRun) {
  const TempDir home;
  // None of these directories exist yet; the first save has to make all of them.
  const Session::Options options{.settings = {.data_dir = home.path() / "not/made/yet"}};
  {
    const Session session({}, options);
    EXPECT_FALSE(storage::Load<Row>("row.json"));
    // Nothing flushes here. The end of the first session has to bring the record and the
    // preferences to the disk before the second one reads them.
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

TEST(Storage, KeepsAFileWithFindingsAsADamagedCopyAndUsesWhatItHolds) {
  Session session;
  // Three findings in one text: share is missing, side is a number, and level is there twice. The
  // missing seen is no finding, because an optional may be absent.
  const std::string text = R"({"name":"关羽","level":3,"side":5,"level":4})";
  storage::WriteText("row.json", text);

  const std::optional<Row> row = storage::Load<Row>("row.json", Row{.share = 0.25f});

  ASSERT_TRUE(row);
  EXPECT_EQ(row->name, "关羽");
  EXPECT_EQ(row->level, 4);
  EXPECT_EQ(row->share, 0.25f);
  EXPECT_EQ(Written("row.json.bad"), text);
  // The repaired record is saved in place of the damaged text by the load itself; the test never
  // calls Save.
  EXPECT_EQ(Written("row.json"), json::Write(*row));
  EXPECT_THAT(session.TakeNotices(),
              ElementsAre(PathOf("row.json").string() +
                          ": damaged (share: missing, so its default is used; side: 5 is not a "
                          "text, so its default is used; level: written twice, so the last is "
                          "used); kept as row.json.bad, what it holds is used"));
  session.TakeWarnings();

  // What was saved in its place reads clean.
  EXPECT_EQ(storage::Load<Row>("row.json").value().level, 4);
  EXPECT_THAT(session.TakeNotices(), IsEmpty());
  EXPECT_FALSE(std::filesystem::exists(PathOf("row.json.bad.2")));
}

TEST(Storage, SetsADamagedFileAside) {
  Session session;
  // This is valid JSON, but a list where a record is expected. Nothing can be taken from it, so
  // the load gives no row, unlike a text with faults in single fields.
  storage::WriteText("row.json", R"([{"level": 2}])");
  EXPECT_FALSE(storage::Load<Row>("row.json"));
  storage::Save("row.json", Row());

  EXPECT_EQ(Written("row.json.bad"), R"([{"level": 2}])");
  EXPECT_TRUE(storage::Load<Row>("row.json"));
  EXPECT_THAT(session.TakeWarnings(), ElementsAre(HasSubstr("expected an object")));
  EXPECT_THAT(session.TakeNotices(),
              ElementsAre(PathOf("row.json").string() +
                          ": damaged (expected an object); kept as row.json.bad, defaults used"));
}

TEST(Storage, KeepsTheTenNewestDamagedCopiesAndNeverReplacesOne) {
  const TempDir home;
  const Session::Options options{.settings = {.data_dir = home.path()}};
  // Not copies of ours, so neither counted nor removed.
  const std::array strangers{"row.json.bad.007", "row.json.bad.x", "row.json.bad.-3"};
  // Replace returns an error that tests as false when all went well, so ASSERT_FALSE here demands
  // success.
  for (const char* name : strangers) ASSERT_FALSE(files::Replace(home.path() / name, name));

  // Bytes that are not text at all are kept as they are.
  const auto damaged = [](int start) {
    using namespace std::string_literals;
    // The literal's s suffix keeps the zero byte and what follows it; a plain C string would end
    // there.
    return std::to_string(start) + "\xff\0 damaged"s;
  };
  std::vector<std::string> notices;
  for (int start = 1; start <= 13; ++start) {
    // Each round is a run of its own, since a faulty file is told of only once a run and the test
    // wants a notice from every round.
    Session session({}, options);
    ASSERT_FALSE(files::Replace(PathOf("row.json"), damaged(start)));
    EXPECT_FALSE(storage::Load<Row>("row.json"));
    storage::Save("row.json", Row());
    notices.push_back(session.TakeNotices().at(0));
    session.TakeWarnings();
  }

  std::vector<std::string> standing;
  for (const auto& entry : std::filesystem::directory_iterator(home.path())) {
    standing.push_back(entry.path().filename().string());
  }
  std::ranges::sort(standing);
  // Thirteen copies were made and the three oldest removed, which leaves 4 to 13. The names are
  // sorted as text, so 10 comes before 4.
  EXPECT_THAT(standing,
              ElementsAre("row.json", "row.json.bad.-3", "row.json.bad.007", "row.json.bad.10",
                          "row.json.bad.11", "row.json.bad.12", "row.json.bad.13", "row.json.bad.4",
                          "row.json.bad.5", "row.json.bad.6", "row.json.bad.7", "row.json.bad.8",
                          "row.json.bad.9", "row.json.bad.x"));
  for (int start = 4; start <= 13; ++start) {
    EXPECT_EQ(files::Read(home.path() / Format("row.json.bad.{}", start), files::kSave).text,
              damaged(start));
  }
  // The notices are counted from 0 and the rounds from 1, so this one is from round 2. Index 9 is
  // the tenth copy, which still fits, and index 10 is the first for which an older copy has to go.
  EXPECT_THAT(notices.at(1), HasSubstr("kept as row.json.bad.2, defaults used"));
  EXPECT_THAT(notices.at(9), Not(HasSubstr("removed")));
  EXPECT_THAT(notices.at(10),
              EndsWith("kept as row.json.bad.11, defaults used; only the 10 newest damaged copies "
                       "are kept, so the oldest is removed"));
  EXPECT_FALSE(std::filesystem::exists(home.path() / "row.json.bad"));

  // However many there are, the line counts them.
  for (int number = 14; number <= 411; ++number) {
    ASSERT_FALSE(files::Replace(home.path() / Format("row.json.bad.{}", number), "old"));
  }
  Session session({}, options);
  ASSERT_FALSE(files::Replace(PathOf("row.json"), damaged(14)));
  EXPECT_FALSE(storage::Load<Row>("row.json"));
  EXPECT_THAT(session.TakeNotices(),
              ElementsAre(EndsWith("kept as row.json.bad.412, defaults used; only the 10 newest "
                                   "damaged copies are kept, so the 399 oldest are removed")));
  EXPECT_EQ(files::Read(home.path() / "row.json.bad.412", files::kSave).text, damaged(14));
  session.TakeWarnings();
}

TEST(Storage, SetsADamagedFileAsideWhereTheFileSystemTakesNeitherRenameFlagsNorLinks) {
  Session session;
  // The first name for a copy is taken, so a move that replaces its target would destroy the older
  // copy.
  ASSERT_FALSE(files::Replace(PathOf("row.json.bad"), "older"));
  storage::WriteText("row.json", "[");
  // The text has to be on the disk before the watch begins, so that the calls it records are those
  // of setting the file aside.
  storage::Flush();

  system_calls::Watch watch({.rename_flags = true, .hard_links = true});
  EXPECT_FALSE(storage::Load<Row>("row.json"));
  // Both ways that the system itself keeps from replacing a file are tried, in this order, and
  // refused. What is left must still find row.json.bad taken and go on to the next number.
  EXPECT_THAT(watch.Take(), ElementsAre("renameat2 refused", "link refused"));
  EXPECT_EQ(Written("row.json.bad"), "older");
  EXPECT_EQ(Written("row.json.bad.2"), "[");
  EXPECT_THAT(session.TakeNotices(),
              ElementsAre(EndsWith("kept as row.json.bad.2, defaults used")));
  session.TakeWarnings();
}

TEST(Storage, LeavesADamagedFileAloneUntilItCanBeSetAside) {
  Session session;
  // Names so long that the next copy's number does not fit in them, though a draft's still does.
  const auto long_name = [](char letter) { return std::string(237, letter) + ".json"; };
  const struct {
    std::string name;
    std::string text;
    std::optional<int> level;  // What is read of it.
    std::string_view used;
  } kCases[] = {
      {long_name('x'), "damaged", std::nullopt, "; defaults used, and nothing is saved over it"},
      {long_name('y'), R"({"level":2})", 2,
       "; what it holds is used, and nothing is saved over it"},
      // Told as damaged, and not again as a save that cannot be read.
      {long_name('z'), std::string(files::kSave.most_bytes + 1, ' '), std::nullopt,
       "; defaults used, and nothing is saved over it"},
  };
  for (const auto& [name, text, level, used] : kCases) {
    // Appending nothing creates an empty file. It only has to exist, so that the next copy needs
    // the number that no longer fits.
    ASSERT_FALSE(files::Append(PathOf(name + ".bad.99999999"), ""));
    storage::WriteText(name, text);
    const std::optional<Row> row = storage::Load<Row>(name);
    EXPECT_EQ(row ? std::optional(row->level) : std::nullopt, level);
    storage::Save(name, Row());
    storage::Flush();
    // Read with the larger bound for pictures, because the third text is one byte longer than a
    // save may be. The damaged text must be untouched although a save was asked for.
    EXPECT_TRUE(files::Read(PathOf(name), files::kPicture).text == text);
    EXPECT_THAT(session.TakeNotices(),
                ElementsAre(AllOf(HasSubstr(".json: damaged ("), HasSubstr("and left as it is"),
                                  HasSubstr("File name too long"), EndsWith(used))))
        << text;
  }

  const std::string& name = kCases[0].name;
  const std::filesystem::path newest_copy = PathOf(name + ".bad.99999999");
  // With the highest copy gone, the next one is plain .bad and fits. Once the damaged text is set
  // aside there, saving works again in the same session.
  std::filesystem::remove(newest_copy);
  storage::WriteText(name, "damaged");
  EXPECT_FALSE(storage::Load<Row>(name));
  storage::Save(name, Row{.level = 2});
  storage::Save(name, Row{.level = 3});
  EXPECT_EQ(Written(name + ".bad"), "damaged");
  EXPECT_EQ(storage::Load<Row>(name).value().level, 3);
  session.TakeWarnings();
}

TEST(Storage, NeverOverwritesWhatItCannotRead) {
  Session session;
  // A link to itself cannot be read even with every permission, yet could be replaced.
  std::filesystem::create_symlink("row.json", PathOf("row.json"));
  EXPECT_FALSE(storage::Load<Row>("row.json"));
  // Writing the draft and moving it over the link would succeed. The save has to be held back
  // because the load has failed, not because the disk objects.
  storage::Save("row.json", Row());

  EXPECT_TRUE(std::filesystem::is_symlink(PathOf("row.json")));
  EXPECT_THAT(session.TakeWarnings(),
              ElementsAre(HasSubstr("cannot be read"), HasSubstr("not saved")));
}

TEST(Storage, LeavesASaveThatIsNoPlainFileUnreadAndUntouched) {
  Session session;
  // Opening a pipe to read normally blocks until someone writes to it, and /dev/zero never comes
  // to an end. A load that simply opened and read them would hang or fill the memory.
  ASSERT_EQ(::mkfifo(PathOf("pipe.json").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", PathOf("endless.json"));
  std::filesystem::create_directory(PathOf("folder.json"));
  for (const char* name : {"pipe.json", "endless.json", "folder.json"}) {
    // The status of the entry itself, not of what a link leads to. Otherwise a link replaced by a
    // file could go unnoticed.
    const auto status = std::filesystem::symlink_status(PathOf(name));
    EXPECT_FALSE(storage::Load<Row>(name));
    storage::Save(name, Row());

    EXPECT_EQ(std::filesystem::symlink_status(PathOf(name)).type(), status.type()) << name;
    EXPECT_FALSE(std::filesystem::exists(PathOf(std::string(name) + ".bad"))) << name;
    EXPECT_THAT(session.TakeNotices(),
                ElementsAre(PathOf(name).string() +
                            ": cannot be read (not a regular file); defaults used, and nothing is "
                            "saved over it"));
  }
  session.TakeWarnings();
}

TEST(Storage, KeepsASaveTooLargeToReadWholeAsADamagedOneAndSavesAnew) {
  // A valid save of exactly the most bytes that are read, and one of a byte more.
  const auto padded = [](std::uintmax_t size) {
    const std::string frame = R"({"name":"","level":1,"share":0,"side":"魏"})";
    // The frame is the same record with an empty name, so its length is what the text takes
    // besides the name. The name fills up the rest, counted in bytes, in which 魏 takes more than
    // one. Doubled braces stand for single ones in the format.
    return Format(R"({{"name":"{}","level":1,"share":0,"side":"魏"}})",
                  std::string(size - frame.size(), 'x'));
  };
  Session session;
  ASSERT_FALSE(files::Replace(PathOf("largest.json"), padded(files::kSave.most_bytes)));
  EXPECT_TRUE(storage::Load<Row>("largest.json"));
  const std::string huge = padded(files::kSave.most_bytes + 1);
  ASSERT_FALSE(files::Replace(PathOf("huge.json"), huge));

  EXPECT_FALSE(storage::Load<Row>("huge.json"));
  storage::Save("huge.json", Row{.level = 2});

  // The copy must be whole, not cut off at the bound, so it is read back with the larger one for
  // pictures.
  EXPECT_EQ(files::Read(PathOf("huge.json.bad"), files::kPicture).text, huge);
  EXPECT_EQ(json::Read<Row>(Written("huge.json")).level, 2);
  EXPECT_THAT(session.TakeNotices(),
              ElementsAre(PathOf("huge.json").string() +
                          ": damaged (larger than the 2 MB a save may hold); kept as "
                          "huge.json.bad, defaults used"));
  session.TakeWarnings();
}

TEST(Storage, KeepsASaveThatGrowsPastTheBoundWhileItIsReadAsADamagedOne) {
  Session session;
  const std::string huge(files::kSave.most_bytes + 1, ' ');
  ASSERT_FALSE(files::Replace(PathOf("row.json"), huge));
  {
    // As a file that claims no size, such as one in /proc.
    const system_calls::Watch watch({.sizeless = PathOf("row.json")});
    EXPECT_FALSE(storage::Load<Row>("row.json"));
  }
  EXPECT_TRUE(files::Read(PathOf("row.json.bad"), files::kPicture).text == huge);
  EXPECT_THAT(session.TakeNotices(),
              ElementsAre(PathOf("row.json").string() +
                          ": damaged (grew while it was read to at least 2000001 bytes, past the 2 "
                          "MB a save may hold); kept as row.json.bad, defaults used"));
  session.TakeWarnings();
}

TEST(Storage, TellsOfEachFaultyFileOnceARunEvenWithTheLogSwitchedOff) {
  const TempDir home;
  const Session::Options options{.settings = {.data_dir = home.path()}};
  for (int run = 0; run < 2; ++run) {
    Session session({}, options);
    // Switches off the log, so there are no warnings below. The notices must come through all the
    // same.
    log::SetEnabled(false);
    std::filesystem::create_symlink("loop.json", PathOf("loop.json"));
    // Three rounds of the same faults must give one notice for each file. For loop.json the failed
    // save is told first, and the failed load after it adds nothing.
    for (int write = 0; write < 3; ++write) {
      storage::WriteText("damaged.json", "[");
      EXPECT_FALSE(storage::Load<Row>("damaged.json"));
      storage::Save("loop.json", Row());
      EXPECT_FALSE(storage::Load<Row>("loop.json"));
    }

    EXPECT_THAT(session.TakeNotices(),
                ElementsAre(HasSubstr("damaged.json: damaged"), HasSubstr("loop.json: not saved")))
        << "run " << run;
    EXPECT_THAT(session.TakeWarnings(), IsEmpty());
    // The second run creates the link again, which would throw if it were still there. That run
    // must tell of both files anew.
    std::filesystem::remove(PathOf("loop.json"));
  }
}

TEST(Storage, TellsOnceForAllItsFilesThatTheDirectoryCannotBeWritten) {
  const TempDir home;
  ASSERT_FALSE(files::Replace(home.path() / "file", ""));
  // A directory cannot be made beneath a plain file, so this fails whatever permissions the
  // process has.
  Session session({}, {.settings = {.data_dir = home.path() / "file/saves"}});
  storage::Save("a.json", Row());
  storage::Save("b.json", Row());
  storage::Save("a.json", Row());

  EXPECT_THAT(session.TakeNotices(),
              ElementsAre((home.path() / "file/saves").string() +
                          ": cannot be written to (Not a directory); a.json is not saved, nor is "
                          "any other save"));
  // The log still gets a line for each of the three saves, though only one notice is given for the
  // whole directory.
  EXPECT_THAT(session.TakeWarnings(), SizeIs(3));
}

TEST(Storage, ASaveInPlaceIsNeverToldAsLostWhereItsDirectoryCannotBeSynced) {
  const struct {
    int sync_error;
    std::vector<std::string> notices;
  } kCases[] = {
      {EINVAL, {}},  // A mount that does not sync directories.
      {EIO,
       {": cannot be synced (Input/output error); the saves in it are written whole, but a power "
        "cut may yet take the last change back"}},
  };
  for (const auto& [sync_error, notices] : kCases) {
    SCOPED_TRACE(sync_error);
    Session session;
    {
      const system_calls::Watch watch({.directory_sync = sync_error});
      storage::Save("a.json", Row{.level = 2});
      // Flushing after each save makes them two separate writes, each with its own failed sync.
      // The notice must still come only once.
      storage::Flush();
      storage::Save("b.json", Row{.level = 3});
      storage::Flush();
    }
    EXPECT_EQ(json::Read<Row>(Written("a.json")).level, 2);
    EXPECT_EQ(json::Read<Row>(Written("b.json")).level, 3);
    std::vector<std::string> expected;
    for (const std::string& notice : notices)
      expected.push_back(settings().data_dir.string() + notice);
    EXPECT_EQ(session.TakeNotices(), expected);
    session.TakeWarnings();
  }
}

TEST(Storage, NamesWhatStandsWhereTheDraftOfASaveIsWritten) {
  const TempDir elsewhere;
  const std::filesystem::path target = elsewhere.path() / "target.json";
  const struct {
    std::string_view name;
    std::filesystem::path link_to;  // Where the save is a link to, if it is one.
    bool folder;                    // Else a file that the game may not remove.
    std::string draft;              // As the line names it.
  } kCases[] = {
      {"row.json", {}, true, Format("a folder stands at row.json.{}.tmp", ::getpid())},
      {"row.json",
       {},
       false,
       Format("a file of another user stands at row.json.{}.tmp", ::getpid())},
      // Beside the file that the link leads to, where the draft is written.
      {"linked.json", target, true,
       Format("a folder stands at {}.{}.tmp", target.string(), ::getpid())},
  };
  for (const auto& [name, link_to, folder, named] : kCases) {
    SCOPED_TRACE(named);
    Session session;
    // The target does not exist, so the link leads nowhere yet. The save has to follow it even so.
    if (!link_to.empty()) std::filesystem::create_symlink(link_to, PathOf(name));
    const std::filesystem::path draft =
        Format("{}.{}.tmp", (link_to.empty() ? PathOf(name) : link_to).string(), ::getpid());
    if (folder) {
      std::filesystem::create_directory(draft);
    } else {
      ASSERT_FALSE(files::Append(draft, "another's"));
    }
    {
      // Makes the draft's removal fail, as it would for a file of another user. A folder needs no
      // such help, so the path is left empty for it.
      const system_calls::Watch watch({.kept = folder ? std::filesystem::path() : draft});
      storage::Save(name, Row());
      storage::Flush();
    }

    // What stood in the way is still there and still what it was.
    EXPECT_EQ(std::filesystem::is_directory(draft), folder);
    EXPECT_THAT(session.TakeNotices(),
                ElementsAre(Format("{}: not saved: {}, where its new text is written first, and "
                                   "is not the game's to remove",
                                   PathOf(name).string(), named)));
    session.TakeWarnings();
  }
}

TEST(Storage, WritesALinkedSaveWhereItsTargetIsWritableThoughTheLinkIsNot) {
  Session session;
  const TempDir elsewhere;
  std::filesystem::create_symlink(elsewhere.path() / "row.json", PathOf("row.json"));
  {
    // Only the directory of the link refuses to be written to. The linked save puts its draft
    // beside the target and succeeds, while plain.json has to be written here and fails.
    const system_calls::Watch watch({.unwritable = settings().data_dir});
    storage::Save("row.json", Row{.level = 2});
    storage::Save("plain.json", Row{.level = 2});
    storage::Flush();
  }
  EXPECT_EQ(json::Read<Row>(Written("row.json")).level, 2);
  EXPECT_FALSE(std::filesystem::exists(PathOf("plain.json")));
  EXPECT_THAT(session.TakeNotices(),
              ElementsAre(HasSubstr("cannot be written to (Permission denied); plain.json")));
  session.TakeWarnings();
}

TEST(Storage, NoSaveWaitsForTheDiskNorWritesWhatIsBeingWritten) {
  Session session;
  system_calls::Watch watch({.held_syncs = true});
  const std::string draft = "fsync " + files::DraftOf(PathOf("row.json")).string();
  // Saving happens on a thread of its own, so that a save which does wait for the disk makes the
  // test fail and not hang.
  auto saving = std::async(std::launch::async, [] { storage::Save("row.json", Row{.level = 2}); });
  // On the caller's thread, the save would wait here for the sync that is held.
  if (saving.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
    // The future from std::async waits for its thread when it is destroyed. Leaving the test with
    // the sync still held would block there for good.
    watch.Release();
    FAIL() << "the save waited for the disk";
  }
  std::vector<std::string> calls;
  // Waits up to 500 times 10 ms, about 5 seconds, until the writer has reached the sync of the
  // draft. Only then is the next save sure to meet a write in progress.
  for (int wait = 0; wait < 500 && !std::ranges::count(calls, draft); ++wait) {
    std::ranges::move(watch.Take(), std::back_inserter(calls));
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_THAT(calls, testing::Contains(draft)) << "the writer never began";
  // The same text once more while it is being written.
  storage::Save("row.json", Row{.level = 2});
  // The sync is still held, so this text comes from memory and not from the finished file.
  EXPECT_EQ(storage::Load<Row>("row.json").value().level, 2);
  watch.Release();
  storage::Flush();

  std::ranges::move(watch.Take(), std::back_inserter(calls));
  // One sync of the draft in all: the second save found its text already being written and started
  // no write of its own.
  EXPECT_EQ(std::ranges::count(calls, draft), 1);
  EXPECT_EQ(json::Read<Row>(Written("row.json")).level, 2);
}

TEST(Storage, TellsAFailedWriteAtTheNextWriteWithoutWaitingForAReadOrTheEnd) {
  Session session;
  // A folder in the draft's place makes the background write fail after Save has returned.
  std::filesystem::create_directory(files::DraftOf(PathOf("row.json")));
  storage::Save("row.json", Row());
  std::vector<std::string> notices;
  for (int wait = 0; wait < 500 && notices.empty(); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Saves of another file carry the news. The test neither loads nor flushes, because either
    // could bring the notice out by waiting for the writer.
    storage::Save("other.json", Row());
    notices = session.TakeNotices();
  }
  EXPECT_THAT(notices, ElementsAre(HasSubstr("row.json: not saved")));
  session.TakeWarnings();
}

TEST(Storage, AKillInMidWriteLeavesAWholeFile) {
  const Session session;
  const std::array texts{std::string(300'000, 'a'), std::string(200'000, 'b')};
  storage::WriteText("save", texts[0]);
  // A whole file has to stand before the first kill, or an early one could leave none to compare.
  storage::Flush();

  for (unsigned round = 0; round < 20; ++round) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    // Only the child enters this loop, and it never leaves it. The two texts differ in letter and
    // length, so a cut or mixed file matches neither of them.
    for (std::size_t i = 0; writer == 0; ++i) storage::WriteText("save", texts[i % 2]);
    // The pause grows from 1000 to 8030 microseconds over the rounds, so that the kills fall at
    // different points of a write.
    usleep(1000 + round * 370);
    kill(writer, SIGKILL);
    // Once the child has been waited for, nothing else writes to the file, and what is read next
    // is what the kill left.
    waitpid(writer, nullptr, 0);

    const std::string found = Written("save");
    ASSERT_TRUE(found == texts[0] || found == texts[1]) << found.size() << " bytes";
  }

  // The next run clears away the drafts that the kills have left.
  const Session next({}, {.settings = {.data_dir = settings().data_dir}});
  storage::WriteText("save", texts[0]);
  storage::Flush();
  std::vector<std::string> standing;
  for (const auto& entry : std::filesystem::directory_iterator(settings().data_dir)) {
    standing.push_back(entry.path().filename().string());
  }
  EXPECT_THAT(standing, ElementsAre("save"));
}

TEST(Storage, WritesASaveOnlyWhenItChangesAndWhereItsLinkPoints) {
  Session session;
  const std::filesystem::path elsewhere = PathOf("elsewhere.json");
  ASSERT_FALSE(files::Replace(elsewhere, json::Write(Row{})));
  std::filesystem::create_symlink("elsewhere.json", PathOf("row.json"));
  // The inode tells whether the file was written. A changed save arrives as a new file moved into
  // place and so has another number, while an unchanged one keeps its number.
  const auto file_number = [&] {
    struct stat status {};
    EXPECT_EQ(::stat(elsewhere.c_str(), &status), 0);
    return status.st_ino;
  };
  const ino_t first = file_number();

  // The target already holds exactly this text, so there is nothing to write.
  storage::Save("row.json", Row{});
  storage::Flush();
  EXPECT_EQ(file_number(), first);

  storage::Save("row.json", Row{.level = 2});
  storage::Flush();
  EXPECT_NE(file_number(), first);
  EXPECT_TRUE(std::filesystem::is_symlink(PathOf("row.json")));
  EXPECT_EQ(storage::Load<Row>("row.json").value().level, 2);
  EXPECT_THAT(session.TakeWarnings(), IsEmpty());

  // A damaged one is set aside beside the file that it is, and the link stays for what replaces it.
  storage::WriteText("row.json", R"({"level":3})");
  EXPECT_EQ(storage::Load<Row>("row.json").value().level, 3);
  EXPECT_EQ(Written("elsewhere.json.bad"), R"({"level":3})");
  EXPECT_TRUE(std::filesystem::is_symlink(PathOf("row.json")));
  EXPECT_EQ(json::Read<Row>(Written("elsewhere.json")).level, 3);
  session.TakeNotices();
  session.TakeWarnings();
}

TEST(Storage, AFileTakesTheNewerTextsInTurnAndNeverGoesBack) {
  Session session;
  std::atomic<bool> done = false;
  std::vector<std::string> seen;
  std::thread watcher([&] {
    while (!done) {
      std::string text = files::Read(PathOf("row.json"), files::kSave).text;
      // Notes a text only when it differs from the last one seen. The watcher may miss levels, so
      // the test asks only that those it saw never go down.
      if (!text.empty() && (seen.empty() || seen.back() != text)) seen.push_back(std::move(text));
    }
  });
  constexpr int kLevels = 300;
  for (int level = 1; level <= kLevels; ++level) {
    storage::Save("row.json", Row{.level = level});
    // The newest is what a read finds, whether it has reached the disk or not.
    ASSERT_EQ(storage::Load<Row>("row.json").value().level, level);
  }
  storage::Flush();
  done = true;
  // The list belongs to the watcher until it has ended, so it must not be read before this.
  watcher.join();

  std::vector<int> levels;
  for (const std::string& text : seen) levels.push_back(json::Read<Row>(text).level);
  EXPECT_TRUE(std::ranges::is_sorted(levels)) << testing::PrintToString(levels);
  EXPECT_EQ(json::Read<Row>(Written("row.json")).level, kLevels);
}

TEST(Storage, TellsOfADamagedSaveAndThenOfAChangeThatCannotBeWritten) {
  Session session;
  storage::WriteText("row.json", "[");
  // The damaged text is moved aside now, before the limit is set. Under the limit only the new
  // save fails.
  EXPECT_FALSE(storage::Load<Row>("row.json"));

  // As on a full disk, no file can grow past a few bytes.
  rlimit unlimited{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &unlimited), 0);
  // Only the soft limit is lowered. The hard one stays as it was, so the process can raise its own
  // limit again afterwards.
  const rlimit few{8, unlimited.rlim_max};
  // Growing a file past the limit raises this signal, which by default ends the process. Ignored,
  // it leaves the write to fail with File too large.
  std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &few), 0);
  storage::Save("row.json", Row{.level = 2});
  // The write happens in the background and must fail while the limit holds, so the limit is
  // lifted only after this.
  storage::Flush();
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &unlimited), 0);
  std::signal(SIGXFSZ, SIG_DFL);

  EXPECT_THAT(session.TakeNotices(),
              ElementsAre(AllOf(HasSubstr("row.json: damaged ("),
                                EndsWith("; kept as row.json.bad, defaults used")),
                          EndsWith("row.json: not saved: File too large")));
  // The old text was moved away and the new one could not be written, so nothing stands under the
  // name.
  EXPECT_TRUE(Written("row.json").empty());
  EXPECT_EQ(Written("row.json.bad"), "[");
  session.TakeWarnings();
}

TEST(Storage, ACopyNumberedAsHighAsCanBeDoesNotStopTheNext) {
  const TempDir home;
  const Session::Options options{.settings = {.data_dir = home.path()}};
  const std::pair<std::string_view, std::string_view> kPlanted[] = {
      {"row.json.bad.5", "five"},
      {"row.json.bad.9223372036854775806", "next to largest"},
      {"row.json.bad.9223372036854775807", "largest"}};
  for (const auto& [name, text] : kPlanted) ASSERT_FALSE(files::Replace(home.path() / name, text));
  // The largest planted number is the highest a signed 64-bit integer holds, so one more would
  // overflow. The copies are renumbered instead: the three become 2, 3 and 4, and the new one is
  // 5. The second run simply goes on with 6.
  for (const std::string_view kept : {"row.json.bad.5", "row.json.bad.6"}) {
    Session session({}, options);
    storage::WriteText("row.json", "[");
    EXPECT_FALSE(storage::Load<Row>("row.json"));
    EXPECT_THAT(session.TakeNotices(), ElementsAre(HasSubstr(Format("kept as {},", kept))));
    session.TakeWarnings();
  }
  // In the order that they stood in.
  const std::pair<std::string_view, std::string_view> kStanding[] = {
      {"row.json.bad.2", "five"},
      {"row.json.bad.3", "next to largest"},
      {"row.json.bad.4", "largest"},
      {"row.json.bad.5", "["},
      {"row.json.bad.6", "["}};
  for (const auto& [name, text] : kStanding) {
    EXPECT_EQ(files::Read(home.path() / name, files::kSave).text, text) << name;
  }
}

TEST(Storage, CountsAndRemovesDamagedCopiesNumberedPastTheLargestInt) {
  const TempDir home;
  const Session::Options options{.settings = {.data_dir = home.path()}};
  // The highest number a 32-bit int can hold, so the first new copy is already past it at
  // 2147483648.
  ASSERT_FALSE(files::Replace(home.path() / "row.json.bad.2147483647", "planted"));
  for (int start = 1; start <= 11; ++start) {
    Session session({}, options);
    storage::WriteText("row.json", "[");
    EXPECT_FALSE(storage::Load<Row>("row.json"));
    session.TakeNotices();
    session.TakeWarnings();
  }

  std::vector<std::string> kept;
  // Eleven runs bring the numbers up to 2147483658. With the planted one that makes twelve copies,
  // and the two lowest, 2147483647 and 2147483648, are removed. All names are equally long, so
  // sorting them as text keeps the order of the numbers.
  for (std::int64_t number = 2147483649; number <= 2147483658; ++number) {
    kept.push_back(Format("row.json.bad.{}", number));
  }
  std::vector<std::string> standing;
  for (const auto& entry : std::filesystem::directory_iterator(home.path())) {
    standing.push_back(entry.path().filename().string());
  }
  std::ranges::sort(standing);
  EXPECT_THAT(standing, ElementsAreArray(kept));
}

}  // namespace
