/*
 * Checks bounded reading, moving without replacing, replacing through a draft and clearing stale
 * drafts, using real files in temporary directories. The calls that change files give back a
 * std::error_code, so EXPECT_FALSE or ASSERT_FALSE around one means that it succeeded. Reads carry
 * their error, text and size together, and Fault() puts the error into words. Fake ways to move
 * note their calls in the shared list `tried`, and system_calls::Watch records syncs or makes one
 * fail, so order and failures can be checked without a special mount.
 */
#include "host/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/assets.h"
#include "support/session.h"
#include "system_calls.h"

namespace {

using namespace host;
using testing::ElementsAre;
using testing::IsEmpty;

// The text goes into fault messages and the number is the largest size still accepted, so
// "0123456789" passes and one byte more is refused.
constexpr files::Kind kTenBytes{"a test file", 10};

// Sorted because a directory is iterated in no set order, while ElementsAre compares in order.
std::vector<std::string> NamesIn(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::ranges::sort(names);
  return names;
}

TEST(Files, AreReadOnlyWhenRegularAndNoLongerThanTheirBound) {
  const TempDir dir;
  const auto made = [&](const char* name) { return dir.path() / name; };
  ASSERT_FALSE(files::Replace(made("ten"), "0123456789"));
  ASSERT_FALSE(files::Replace(made("eleven"), "0123456789a"));
  ASSERT_EQ(::mkfifo(made("pipe").c_str(), 0600), 0);  // With no writer, an open would wait.
  // Following this link and reading to the end would not finish, so the refusal has to come from
  // the kind of file and not from its size.
  std::filesystem::create_symlink("/dev/zero", made("endless"));
  std::filesystem::create_directory(made("folder"));

  const struct {
    const char* name;
    std::error_code error;
  } kCases[] = {
      {"ten", {}},
      {"eleven", files::Refusal::TooLarge},
      {"pipe", files::Refusal::NotAFile},
      {"endless", files::Refusal::NotAFile},
      {"folder", files::Refusal::NotAFile},
      {"nothing", std::make_error_code(std::errc::no_such_file_or_directory)},
  };
  for (const auto& each : kCases) {
    const files::Contents contents = files::Read(made(each.name), kTenBytes);
    EXPECT_EQ(contents.error, each.error) << each.name;
    // A refused read hands over no part of the text.
    EXPECT_EQ(contents.text, each.error ? "" : "0123456789") << each.name;
    EXPECT_EQ(files::Open(made(each.name), kTenBytes).error, each.error) << each.name;
  }
  EXPECT_EQ(files::Read(made("pipe"), kTenBytes).Fault(), "not a regular file");

  // Its size at the bound of a save and a byte past it, without the bytes on the disk.
  std::filesystem::resize_file(made("ten"), files::kSave.most_bytes + 1);
  EXPECT_EQ(files::Read(made("ten"), files::kSave).Fault(), "larger than the 2 MB a save may hold");
}

TEST(Files, ATableOrSkeletonIsReadUpToItsBoundAndNoFurther) {
  const TempDir assets;
  Session session({}, {.settings = {.asset_dir = assets.path()}});
  // "{}" followed by spaces is still valid JSON, so size is what sets the two files apart. The
  // size must be at least 2, or the unsigned subtraction wraps.
  const auto padded = [](std::uintmax_t size) { return "{}" + std::string(size - 2, ' '); };
  ASSERT_FALSE(files::Replace(assets.path() / "largest.json", padded(files::kTable.most_bytes)));
  ASSERT_FALSE(files::Replace(assets.path() / "huge.json", padded(files::kTable.most_bytes + 1)));

  std::vector<std::string> read;
  for (const char* name : {"largest", "huge"}) {
    assets::ReadJson(
        name, [&](std::string_view) { read.emplace_back(name); }, "left out");
  }
  EXPECT_THAT(read, ElementsAre("largest"));
  EXPECT_THAT(session.TakeNotices(),
              ElementsAre((assets.path() / "huge.json").string() +
                          ": larger than the 1 MB a table or skeleton may hold; left out"));
  session.TakeErrors();
}

TEST(Files, AFileThatGrowsPastItsBoundWhileReadIsRefusedWithTheSizeItReached) {
  // It claims no size at all, and holds far more than the bound.
  constexpr files::Kind kSmall{"a map", 1000};
  // Files under /proc report a size of zero, so the check at opening passes and the bound has to
  // be applied to the bytes as they arrive.
  const files::Contents maps = files::Read("/proc/self/maps", kSmall);
  EXPECT_EQ(maps.error, files::Refusal::Grown);
  EXPECT_THAT(maps.text, IsEmpty());
  EXPECT_GT(maps.size, kSmall.most_bytes);
  // The bound is printed in millions of bytes: 1000 / 1,000,000 = 0.001, and the ten bytes further
  // down give 1e-05.
  EXPECT_EQ(maps.Fault(), Format("grew while it was read to at least {} bytes, past the 0.001 MB a "
                                 "map may hold",
                                 maps.size));

  // A stream reads up to the bound and fails past it, however large the file was at its opening.
  const TempDir dir;
  const std::filesystem::path file = dir.path() / "growing";
  ASSERT_FALSE(files::Replace(file, "01234"));
  const files::Opened opened = files::Open(file, kTenBytes);
  ASSERT_TRUE(opened.stream);
  EXPECT_FALSE(opened.grown());
  // Appended only after the opening, since a longer file would have been refused there as too
  // large. The file now holds 5 + 11 = 16 bytes, the size that the fault names.
  ASSERT_FALSE(files::Append(file, "56789abcdef"));

  std::array<char, 64> buffer{};
  EXPECT_LE(std::fread(buffer.data(), 1, buffer.size(), opened.stream.get()), 10U);
  // An error rather than a plain end of file, so a parser on the stream can tell cut text from the
  // whole.
  EXPECT_TRUE(std::ferror(opened.stream.get()));
  EXPECT_EQ(opened.Fault(),
            "grew while it was read to at least 16 bytes, past the 1e-05 MB a test file may hold");
}

TEST(Files, AMoveNeverReplacesAFile) {
  // Each way is held to the same contract by itself, since a file system may leave any one of them
  // to do the work.
  for (const files::Move move : files::kWaysToMove) {
    const TempDir dir;
    const std::filesystem::path from = dir.path() / "from";
    const std::filesystem::path taken = dir.path() / "taken";
    ASSERT_FALSE(files::Replace(from, "moved"));
    ASSERT_FALSE(files::Replace(taken, "kept"));

    EXPECT_EQ(move(from, taken), std::errc::file_exists);
    EXPECT_EQ(files::Read(taken, kTenBytes).text, "kept");
    // A refused move leaves the source in place, and the second move relies on that.
    EXPECT_EQ(files::Read(from, kTenBytes).text, "moved");

    EXPECT_FALSE(move(from, dir.path() / "free"));
    EXPECT_EQ(files::Read(dir.path() / "free", kTenBytes).text, "moved");
    EXPECT_TRUE(files::Read(from, kTenBytes).missing());
  }
}

// Ways that some file system refuses, as a network or FUSE mount would.
std::vector<std::string> tried;
// Fails with EINVAL, as renameat2 does where the file system does not support the flag it is
// given.
std::error_code NoRenameFlags(const std::filesystem::path&, const std::filesystem::path&) {
  tried.emplace_back("renameat2");
  return std::make_error_code(std::errc::invalid_argument);
}
std::error_code NoHardLinks(const std::filesystem::path&, const std::filesystem::path&) {
  tried.emplace_back("link");
  return std::make_error_code(std::errc::operation_not_permitted);
}
// EACCES speaks about the move itself and not about the way it is made, so it ends the search
// where the two errors above let it go on.
std::error_code Denied(const std::filesystem::path&, const std::filesystem::path&) {
  tried.emplace_back("denied");
  return std::make_error_code(std::errc::permission_denied);
}

TEST(Files, AMoveTakesTheNextWayWhereTheFileSystemCannotTakeOne) {
  const TempDir dir;
  const std::filesystem::path from = dir.path() / "from";
  ASSERT_FALSE(files::Replace(from, "moved"));
  ASSERT_FALSE(files::Replace(dir.path() / "taken", "kept"));

  const files::Move refused[] = {NoRenameFlags, NoHardLinks, files::RenameIfFree};
  // The list is shared by the whole program, so whatever was noted before is dropped first.
  tried.clear();
  EXPECT_EQ(files::MoveWithoutReplacing(from, dir.path() / "taken", refused),
            std::errc::file_exists);
  EXPECT_FALSE(files::MoveWithoutReplacing(from, dir.path() / "free", refused));
  // Two moves, each passing through both refusing ways. RenameIfFree then does the work and notes
  // nothing.
  EXPECT_THAT(tried, ElementsAre("renameat2", "link", "renameat2", "link"));
  EXPECT_THAT(NamesIn(dir.path()), ElementsAre("free", "taken"));

  // A failure of another kind is the answer, and no later way is tried.
  const files::Move denied[] = {NoRenameFlags, Denied, NoHardLinks};
  tried.clear();
  EXPECT_EQ(files::MoveWithoutReplacing(dir.path() / "free", dir.path() / "other", denied),
            std::errc::permission_denied);
  EXPECT_THAT(tried, ElementsAre("renameat2", "denied"));
}

TEST(Files, AReplacedFileKeepsItsModeAndLinkAndWritesOnlyANewDraft) {
  const TempDir dir;
  const std::filesystem::path target = dir.path() / "target";
  const std::filesystem::path link = dir.path() / "link";
  const std::filesystem::path victim = dir.path() / "victim";
  ASSERT_FALSE(files::Replace(target, "old"));
  ASSERT_FALSE(files::Replace(victim, "victim"));
  ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
  std::filesystem::create_symlink("target", link);
  // A link planted where the draft will be made, so as to write through it.
  std::filesystem::create_symlink("victim", Format("{}.{}.tmp", target.string(), ::getpid()));

  // The link has to be resolved before the draft is renamed. A rename over the link itself would
  // turn it into a plain file and leave "target" with the old text.
  ASSERT_FALSE(files::Replace(link, "new"));

  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(files::Read(target, kTenBytes).text, "new");
  EXPECT_EQ(files::Read(victim, kTenBytes).text, "victim");
  struct stat status {};
  ASSERT_EQ(::stat(target.c_str(), &status), 0);
  // The mask drops the file type and keeps the permission bits.
  EXPECT_EQ(status.st_mode & 07777, 0600U);
  EXPECT_THAT(NamesIn(dir.path()), ElementsAre("link", "target", "victim"));
}

TEST(Files, AReplacedFileIsSyncedAndThenItsDirectory) {
  const TempDir dir;
  const std::filesystem::path file = dir.path() / "file";
  system_calls::Watch watch;
  ASSERT_FALSE(files::Replace(file, "text"));
  // The text has to reach the disk before the rename shows it under the real name, and the
  // directory is synced last because it holds the rename.
  EXPECT_THAT(watch.Take(), ElementsAre(Format("fsync {}.{}.tmp", file.string(), ::getpid()),
                                        "fsync " + dir.path().string()));
}

TEST(Files, AReplacedFileHoldsItsNewTextWhateverBecomesOfTheSyncOfItsDirectory) {
  const struct {
    int sync_error;
    std::error_code unsynced;
  } kCases[] = {
      {0, {}},
      {EINVAL, {}},  // A mount that does not sync directories.
      {EIO, std::make_error_code(std::errc::io_error)},
  };
  for (const auto& [sync_error, unsynced] : kCases) {
    SCOPED_TRACE(sync_error);
    const TempDir dir;
    const system_calls::Watch watch({.directory_sync = sync_error});
    // Starts as an unrelated error, so the first two cases prove that Replace clears it and does
    // not just leave it alone.
    std::error_code told = std::make_error_code(std::errc::interrupted);
    // Succeeds even with EIO: the new text is already in place by then, so the failed sync of the
    // directory is told through the last argument alone.
    EXPECT_FALSE(files::Replace(dir.path() / "file", "new", &told));
    EXPECT_EQ(told, unsynced);
    EXPECT_EQ(files::Read(dir.path() / "file", kTenBytes).text, "new");
  }
}

TEST(Files, AReplacedFileKeepsItsOwner) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root writes a file of another user";
  const TempDir dir;
  const std::filesystem::path file = dir.path() / "file";
  ASSERT_FALSE(files::Replace(file, "old"));
  constexpr uid_t kNobody = 65534;
  // A group of -1 leaves the group as it is.
  ASSERT_EQ(::chown(file.c_str(), kNobody, static_cast<gid_t>(-1)), 0);

  // A draft made by root belongs to root, so the owner has to be carried over to it.
  ASSERT_FALSE(files::Replace(file, "new"));
  struct stat status {};
  ASSERT_EQ(::stat(file.c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, kNobody);
}

TEST(Files, StaleDraftsAreRemovedButNotThoseOfAProcessStillRunning) {
  const TempDir dir;
  const std::filesystem::path save = dir.path() / "save.json";
  // A child that has ended and been waited for leaves an id that no process holds. Without the
  // wait it would stay a zombie, whose id still counts as taken.
  const pid_t gone = fork();
  // _exit skips the exit handlers and buffers that the child inherited from the test process.
  if (gone == 0) _exit(0);
  ASSERT_GT(gone, 0);
  ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
  const std::string drafts[] = {Format("save.json.{}.tmp", gone),
                                Format("save.json.{}.tmp", ::getpid()),
                                Format("save.json.{}.tmp", ::getppid()),
                                Format("other.json.{}.tmp", gone), "save.json.x.tmp"};
  for (const std::string& draft : drafts) ASSERT_FALSE(files::Append(dir.path() / draft, "half"));

  files::RemoveStaleDrafts(save);

  // The drafts removed are those of this save that bear the id of the dead child or of this very
  // process, so the clean-up must not run while this process is writing a draft of the same file.
  // A draft of another file, of the living parent or without a number stays.
  EXPECT_THAT(NamesIn(dir.path()),
              ElementsAre(Format("other.json.{}.tmp", gone),
                          Format("save.json.{}.tmp", ::getppid()), "save.json.x.tmp"));
}

}  // namespace
