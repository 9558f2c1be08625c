/*
 * Runs command lines through ParseOptions and checks the settings, the default save directory and
 * the refusals that come out. Parse serves the cases that stay in this process, while AsAStranger
 * gives up its user id and exits, so it runs in death-test children. The default directory depends
 * on HOME, XDG_DATA_HOME and the password database; changes to the environment outlast a test, so
 * the tests of that default set or clear both variables themselves.
 */
#include "desktop/options.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace desktop {
namespace {

using testing::HasSubstr;

// Puts the program's name in front, as in a real argv. The call to value() throws if the parser
// gives back no options.
Options Parse(std::vector<const char*> words) {
  words.insert(words.begin(), "fenghuo");
  return ParseOptions(static_cast<int>(words.size()), words.data()).value();
}

TEST(Options, ReachTheSettings) {
  const Options options =
      Parse({"--data-dir", "存 档", "--seed", "18446744073709551615", "--size", "800x600",
             "--debug", "--video-url", "https://a.example/v?id=1", "--geo-host", "[::1]:8443"});
  EXPECT_EQ(options.settings.data_dir, "存 档");
  EXPECT_EQ(options.settings.seed, UINT64_MAX);
  EXPECT_EQ(options.size, glm::ivec2(800, 600));
  EXPECT_TRUE(options.settings.debug);
  EXPECT_EQ(options.settings.video_url, "https://a.example/v?id=1");
  EXPECT_EQ(options.settings.geo_host, "[::1]:8443");
  // A leading zero does not make the seed octal, which would give 8.
  EXPECT_EQ(Parse({"--seed", "010"}).settings.seed, 10);
}

TEST(Options, ByDefaultTheSeedIsFreshAndTheSavesGoToTheUsersDataHome) {
  EXPECT_NE(Parse({}).settings.seed, Parse({}).settings.seed);

  setenv("HOME", "/home/liu", 1);
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(Parse({}).settings.data_dir, "/data/fenghuo");
  // An empty XDG_DATA_HOME counts as unset, so the directory under HOME is used.
  setenv("XDG_DATA_HOME", "", 1);
  EXPECT_EQ(Parse({}).settings.data_dir, "/home/liu/.local/share/fenghuo");
}

TEST(Options, WithoutHomeSetTheSavesGoToTheHomeThatThePasswordDatabaseKnows) {
  const passwd* user = getpwuid(getuid());
  ASSERT_TRUE(user);
  unsetenv("XDG_DATA_HOME");
  // None of these is an absolute path, and a tilde means something only to a shell, so HOME is
  // passed over for the password database.
  for (const char* home : {"", "liu", "~/liu"}) {
    setenv("HOME", home, 1);
    EXPECT_EQ(Parse({}).settings.data_dir,
              std::filesystem::path(user->pw_dir) / ".local/share/fenghuo")
        << home;
  }
  unsetenv("HOME");
  EXPECT_EQ(Parse({}).settings.data_dir,
            std::filesystem::path(user->pw_dir) / ".local/share/fenghuo");
}

constexpr uid_t kStranger = 54'321;  // Nobody's.

// In a child process that has taken a user id without a home, with the help on the error stream.
void AsAStranger(std::vector<const char*> words) {
  // For root this gives up the user id for good, so it must happen in a child. Code 2 keeps a
  // failure here apart from a refusal, which exits with 1.
  if (setuid(kStranger) != 0) std::exit(2);
  // EXPECT_EXIT matches the error stream only, and the help goes to standard output.
  dup2(STDERR_FILENO, STDOUT_FILENO);
  words.insert(words.begin(), "fenghuo");
  try {
    const auto options = ParseOptions(static_cast<int>(words.size()), words.data());
    std::fprintf(stderr, "saves in %s\n", options ? options->settings.data_dir.c_str() : "");
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "%s\n", error.what());
    std::exit(1);
  }
  std::exit(0);
}

TEST(Options, WithNoHomeAtAllTheSavesWaitForADirectoryToBeGiven) {
  if (getuid() != 0 || getpwuid(kStranger)) GTEST_SKIP() << "Needs root and a user id of nobody's.";
  unsetenv("HOME");
  unsetenv("XDG_DATA_HOME");
  // In this style the child starts the test program afresh and runs this test up to its own
  // EXPECT_EXIT.
  GTEST_FLAG_SET(death_test_style, "threadsafe");

  EXPECT_EXIT(AsAStranger({}), testing::ExitedWithCode(1),
              "there is no home directory to keep the saves in \\(see --data-dir\\)");
  // Help must still work where a plain start is refused; it yields no options and exits with 0.
  EXPECT_EXIT(AsAStranger({"--help"}), testing::ExitedWithCode(0),
              "Saves go to the directory given by --data-dir, since there is no home directory");
  EXPECT_EXIT(AsAStranger({"--data-dir", "/tmp/存档"}), testing::ExitedWithCode(0),
              "saves in /tmp/存档");
}

TEST(Options, AWrongValueIsRefusedByName) {
  // Several values sit just past a limit: 18446744073709551616 is UINT64_MAX + 1, and 70000 is
  // above the highest port, 65535. The message must name the option, so that the user knows which
  // word to mend.
  const std::pair<const char*, std::vector<const char*>> wrong[] = {
      {"--size", {"800", "800x", "0x600", "-800x600", "800x600x2", "99999x600"}},
      {"--seed", {"-1", "1.5", "18446744073709551616"}},
      {"--video-url", {"file:///etc/passwd", "a.example", "https://", "https://a b"}},
      {"--geo-host", {"https://a", "a/b", "me@a", "a:", "a:port", "a:70000", "a b", "a?b"}},
      {"--data-dir", {""}},
  };
  for (const auto& [option, values] : wrong) {
    for (const char* value : values) {
      const std::vector words{option, value};
      EXPECT_THAT([&] { Parse(words); },
                  testing::ThrowsMessage<std::runtime_error>(HasSubstr(option)))
          << value;
    }
  }
}

}  // namespace
}  // namespace desktop
