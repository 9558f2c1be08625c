#include "host/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "support/session.h"

namespace {

using namespace host;
using testing::IsEmpty;

TEST(Files, AreReadOnlyWhenRegularAndNoLongerThanTheirBound) {
  const TempDir dir;
  const auto made = [&](const char* name) { return dir.path() / name; };
  ASSERT_FALSE(files::Replace(made("ten"), "0123456789"));
  ASSERT_EQ(::mkfifo(made("pipe").c_str(), 0600), 0);  // With no writer, an open would wait.
  std::filesystem::create_symlink("/dev/zero", made("endless"));
  std::filesystem::create_directory(made("folder"));

  const struct {
    const char* name;
    std::uintmax_t most_bytes;
    std::error_code error;
  } kCases[] = {
      {"ten", 10, {}},
      {"ten", 9, files::Refusal::TooLarge},
      {"pipe", 10, files::Refusal::NotAFile},
      {"endless", 10, files::Refusal::NotAFile},
      {"folder", 10, files::Refusal::NotAFile},
      {"nothing", 10, std::make_error_code(std::errc::no_such_file_or_directory)},
  };
  for (const auto& each : kCases) {
    const files::Contents contents = files::Read(made(each.name), each.most_bytes);
    EXPECT_EQ(contents.error, each.error) << each.name << " " << each.most_bytes;
    EXPECT_EQ(contents.text, each.error ? "" : "0123456789") << each.name;
    EXPECT_EQ(files::Open(made(each.name), each.most_bytes).error, each.error) << each.name;
  }
  EXPECT_EQ(files::Read(made("ten"), 9).Fault(), "too large: 0.0 MB");
  EXPECT_EQ(files::Read(made("pipe"), 10).Fault(), "not a regular file");
}

TEST(Files, AMoveNeverReplacesAFile) {
  // The second way is the one for file systems that cannot promise it by a move.
  for (const auto move : {files::MoveWithoutReplacing, files::Relink}) {
    const TempDir dir;
    const std::filesystem::path from = dir.path() / "from";
    const std::filesystem::path taken = dir.path() / "taken";
    ASSERT_FALSE(files::Replace(from, "moved"));
    ASSERT_FALSE(files::Replace(taken, "kept"));

    EXPECT_EQ(move(from, taken), std::errc::file_exists);
    EXPECT_EQ(files::Read(taken).text, "kept");
    EXPECT_EQ(files::Read(from).text, "moved");

    EXPECT_FALSE(move(from, dir.path() / "free"));
    EXPECT_EQ(files::Read(dir.path() / "free").text, "moved");
    EXPECT_TRUE(files::Read(from).missing());
  }
}

}  // namespace
