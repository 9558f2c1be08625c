/*
 * Feeds a Mixer batches of sound commands and reads the outcome back from SDL_mixer's own channels
 * and music, or from the captured error stream. MixerOn picks the SDL audio driver and builds the
 * mixer, one Play call stands for one frame, and VolumesPlaying lists what then sounds.
 * SDL_mixer's state is global to the process, so the tests keep one mixer alive at a time.
 */
#include "desktop/mixer.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <random>

#include "desktop/terminal.h"
#include "host/files.h"
#include "host/per_run.h"
#include "support/session.h"

namespace desktop {
namespace {

using Kind = host::SoundCommand::Kind;
using testing::ElementsAre;
using testing::SizeIs;

// Too long to end while a test runs.
const host::Clip kLongClip = "Sound/BGM/主界面BGM";
const host::Clip kBlow = "Sound/武器/刀";

// Source numbers: a gain set for one source must leave the others alone. The streams here use
// source 0.
constexpr int kInterface = 1;
constexpr int kWeapons = 2;

// SDL takes its driver from the environment, so the variable must be set before the mixer exists.
Mixer MixerOn(const char* driver, const std::filesystem::path& assets = FENGHUO_BUILT_ASSETS) {
  setenv("SDL_AUDIODRIVER", driver, 1);
  return Mixer(assets);
}

// An argument of -1 makes these SDL_mixer calls report without changing anything. Volumes run from
// 0 to 128.
std::vector<int> VolumesPlaying() {
  std::vector<int> volumes;
  for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
    if (Mix_Playing(channel)) volumes.push_back(Mix_Volume(channel, -1));
  }
  return volumes;
}

TEST(Mixer, AClipStartsOnceAFrameAndGainAppliesToWhatPlays) {
  Mixer mixer = MixerOn("dummy");
  const host::SoundCommand shot{Kind::OneShot, kInterface, 1, kLongClip, 0.5f};
  // The stream's volume is 0.25 * 128 = 32. The two equal shots of this frame share one voice at 1
  // * 0.5 * 128 = 64.
  mixer.Play({{{Kind::Stream, 0, 0.25f, kLongClip}, shot, shot}});
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_EQ(Mix_VolumeMusic(-1), 32);
  EXPECT_THAT(VolumesPlaying(), ElementsAre(64));

  // The new gain replaces the shot's 1 but keeps its own 0.5: 0.25 * 0.5 * 128 = 16.
  mixer.Play({{{Kind::SetGain, kInterface, 0.25f}, {Kind::SetGain, kWeapons, 1}}});
  EXPECT_THAT(VolumesPlaying(), ElementsAre(16));
  EXPECT_EQ(Mix_VolumeMusic(-1), 32);

  mixer.Play({{{Kind::SetGain, 0, 0}}});
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
}

TEST(Mixer, ACrowdedFightNeverCutsOffAnInterfaceSound) {
  Mixer mixer = MixerOn("dummy");
  mixer.Play({{{Kind::OneShot, kInterface, 0.5f, kLongClip}}});
  // These blows play at 128, so a 64 among the volumes can only be the interface sound.
  for (int frame = 0; frame < 100; ++frame) mixer.Play({{{Kind::OneShot, kWeapons, 1, kBlow}}});

  EXPECT_THAT(VolumesPlaying(), testing::Contains(64));
  EXPECT_THAT(VolumesPlaying(), SizeIs(testing::Le(1 + Mixer::kVoicesPerSource)));
}

TEST(Mixer, AMissingDeviceOrClipIsToldOnce) {
  const auto told = [](const char* driver) {
    const host::RunStorage run;
    const LogPrinter printer(/*verbose=*/false);
    testing::internal::CaptureStderr();
    Mixer mixer = MixerOn(driver);
    // The second frame repeats both commands, so a line told per frame would appear twice.
    for (int frame = 0; frame < 2; ++frame) {
      mixer.Play({{{Kind::OneShot, kWeapons, 1, "Sound/无"}, {Kind::Stream, 0, 1, "Sound/空"}}});
    }
    return testing::internal::GetCapturedStderr();
  };
  EXPECT_EQ(told("none"), "fenghuo: no audio device; playing without sound\n");
  EXPECT_EQ(told("dummy"), "fenghuo: " FENGHUO_BUILT_ASSETS
                           "/Sound/无.ogg: No such file or directory; not played\n"
                           "fenghuo: " FENGHUO_BUILT_ASSETS
                           "/Sound/空.ogg: No such file or directory; not played\n");
}

TEST(Mixer, ASoundFileThatHoldsNoSoundOrTooManyBytesIsToldInPlainWords) {
  const TempDir assets;
  const std::filesystem::path noise = assets.path() / "Sound/BGM/主界面BGM.ogg";
  const std::filesystem::path huge = assets.path() / "Sound/UI/单击.ogg";
  std::filesystem::create_directories(noise.parent_path());
  std::filesystem::create_directories(huge.parent_path());
  std::string bytes(4096, 0);
  // The fixed seed gives the same noise in every run.
  std::mt19937 random(1);
  std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
  std::ofstream(noise) << bytes;
  std::ofstream(huge) << "OggS";
  // One byte over the bound, behind an Ogg signature, so that the size is what gets it refused.
  std::filesystem::resize_file(huge, host::files::kEffect.most_bytes + 1);

  const host::RunStorage run;
  const LogPrinter printer(/*verbose=*/false);
  testing::internal::CaptureStderr();
  {
    Mixer mixer = MixerOn("dummy", assets.path());
    mixer.Play(
        {{{Kind::Stream, 0, 1, "Sound/BGM/主界面BGM"}, {Kind::OneShot, 1, 1, "Sound/UI/单击"}}});
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "fenghuo: " + noise.string() + ": not a sound that the game can play; not played\n" +
                "fenghuo: " + huge.string() +
                ": larger than the 2 MB a sound effect may hold; not played\n");
}

}  // namespace
}  // namespace desktop
