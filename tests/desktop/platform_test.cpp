/*
 * Checks how Platform hands an address to the system's opener and how it measures a clip. A script
 * named xdg-open, placed alone on the PATH, records its process id, argument count and first
 * argument in a file that the test then reads.
 */
#include "desktop/platform.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "host/files.h"
#include "support/real_time.h"
#include "support/session.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(DesktopPlatform, TheBrowserGetsOnlyWebAddressesUnchangedAndLeavesNoZombie) {
  const TempDir bin;
  const fs::path opener = bin.path() / "xdg-open";
  ASSERT_FALSE(host::files::Replace(opener, "#!/bin/sh\necho \"$$ $# $1\" >>\"$0.calls\"\n"));
  fs::permissions(opener, fs::perms::owner_all);
  // Copied, because setenv may invalidate the text that getenv points to.
  const std::string path = std::getenv("PATH");
  setenv("PATH", bin.path().c_str(), 1);
  Session session;
  Platform platform;

  platform.OpenUrl("file:///etc/passwd");
  platform.OpenUrl("https://a.example/?a=$(id)&b=';ls");
  platform.StartProcess(bin.path() / "missing", "");
  setenv("PATH", path.c_str(), 1);

  const auto calls = [&] { return TextOf(bin.path() / "xdg-open.calls"); };
  // The opener runs on its own, so the test waits for the newline that ends its record.
  ASSERT_TRUE(Eventually([&] { return calls().ends_with('\n'); }));
  const int child = std::stoi(calls());
  // A count of 1 and the untouched $(id) show that no shell has split or expanded the address.
  EXPECT_EQ(calls(), host::Format("{} 1 https://a.example/?a=$(id)&b=';ls\n", child));
  // An ended process keeps its /proc entry until its parent has reaped it.
  EXPECT_TRUE(Eventually([&] { return !fs::exists(host::Format("/proc/{}", child)); }));
  EXPECT_THAT(session.TakeErrors(), ElementsAre(HasSubstr("file:///"), HasSubstr("missing")));
}

TEST(DesktopPlatform, KnowsAClipsLengthWithoutAnAudioDevice) {
  const Session session({}, {.settings = {.asset_dir = FENGHUO_BUILT_ASSETS}});
  Platform platform;
  EXPECT_THAT(platform.ClipSeconds("Sound/BGM/主界面BGM"),
              testing::AllOf(testing::Ge(60), testing::Lt(600)));
  EXPECT_EQ(platform.ClipSeconds("Sound/无"), 0);
}

}  // namespace
}  // namespace desktop
