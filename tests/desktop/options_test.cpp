#include "desktop/options.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace desktop {
namespace {

using testing::HasSubstr;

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
  EXPECT_EQ(Parse({"--seed", "010"}).settings.seed, 10);
}

TEST(Options, ByDefaultTheSeedIsFreshAndTheSavesGoToTheUsersDataHome) {
  EXPECT_NE(Parse({}).settings.seed, Parse({}).settings.seed);

  setenv("HOME", "/home/liu", 1);
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(Parse({}).settings.data_dir, "/data/fenghuo");
  setenv("XDG_DATA_HOME", "", 1);
  EXPECT_EQ(Parse({}).settings.data_dir, "/home/liu/.local/share/fenghuo");
}

TEST(Options, AWrongValueIsRefusedByName) {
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
