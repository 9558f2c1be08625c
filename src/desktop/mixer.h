// Carries out the engine's sound commands: one piece of music, and effects over it.
#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "desktop/decoder.h"
#include "desktop/sdl.h"
#include "host/audio_source.h"

namespace desktop {

std::filesystem::path FileOf(const host::Clip& clip, const std::filesystem::path& asset_dir);

// Without an audio device it says so, and stays silent.
class Mixer {
 public:
  // A source with more effects than this cuts off its own oldest, and never another source's.
  static constexpr int kVoicesPerSource = 8;

  explicit Mixer(std::filesystem::path asset_dir);

  // One frame's commands. A clip starts once at most: copies in step would only make it louder.
  void Play(std::span<const host::SoundCommand> commands);

 private:
  struct Device {
    Device();
    ~Device();
    bool open;
  };

  struct Voice {
    int source;
    float scale = 1;
    std::uint64_t order = 0;  // Of starting.
    std::shared_ptr<Mix_Chunk> effect;
  };

  void StartMusic(const host::SoundCommand& command);
  void StartEffect(const host::SoundCommand& command);
  void SetGain(int source, float gain);
  int ChannelFor(int source);

  std::filesystem::path asset_dir_;
  Device device_;
  Decoder<Mix_Music> pieces_;
  Decoder<Mix_Chunk> effects_;
  std::shared_ptr<Mix_Music> music_;
  int music_source_ = -1;
  std::vector<Voice> voices_;  // By channel.
  std::uint64_t started_ = 0;
};

}  // namespace desktop
