/*
 * Plays sound commands through SDL_mixer. Music goes through pieces_, which opens a file when it
 * is asked for; effects are preloaded by effects_ and played on channels. An index into voices_ is
 * also the mixer's channel number, so the two must grow together. The device is declared before
 * the decoders and the sounds, and so closes only after they have been freed. Without a device
 * nothing is preloaded, and Play returns at once.
 */
#include "desktop/mixer.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string_view>
#include <utility>

#include "desktop/terminal.h"
#include "host/files.h"

namespace desktop {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;

constexpr std::string_view kMusicFolder = "BGM";  // Streamed, not decoded ahead.

// SDL_mixer's full volume is 128, so a gain of 0.5 gives 64.
int VolumeOf(float gain) { return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)); }

bool OpenDevice() {
  const Hush hush;
  return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
         Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples) == 0;
}

// Hands the file to `load`, which closes it, and gives what it makes of it.
template <class Sound>
Sound* Load(const std::filesystem::path& file, const host::files::Kind& kind,
            Sound* (*load)(SDL_RWops* source, int close)) {
  host::files::Opened opened = host::files::Open(file, kind);
  if (!opened.stream) throw std::runtime_error(opened.Fault());
  SDL_RWops* source = Checked(SDL_RWFromFP(opened.stream.get(), SDL_TRUE));
  static_cast<void>(opened.stream.release());  // The source closes it now.
  Sound* sound = load(source, 1);
  if (!sound) throw std::runtime_error(opened.FaultOr("not a sound that the game can play"));
  return sound;
}

std::shared_ptr<Mix_Music> OpenMusic(const std::filesystem::path& file) {
  // The deleter frees the music when its last holder lets go.
  return {Load(file, host::files::kMusic, Mix_LoadMUS_RW), Mix_FreeMusic};
}

std::shared_ptr<Mix_Chunk> DecodeEffect(const std::filesystem::path& file) {
  return {Load(file, host::files::kEffect, Mix_LoadWAV_RW), Mix_FreeChunk};
}

}  // namespace

std::filesystem::path FileOf(const host::Clip& clip, const std::filesystem::path& asset_dir) {
  return asset_dir / (clip.path + ".ogg");
}

Mixer::Device::Device() : open(OpenDevice()) {}

Mixer::Device::~Device() {
  // Closing is only for a device that was opened, and comes before the libraries beneath it shut
  // down.
  if (open) Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mixer::Mixer(std::filesystem::path asset_dir)
    : asset_dir_(std::move(asset_dir)),
      pieces_(OpenMusic, "not played"),
      effects_(DecodeEffect, "not played") {
  if (!device_.open) {
    Report("no audio device; playing without sound");
    return;
  }
  Mix_Init(MIX_INIT_OGG);  // Before two threads can race to do it.
  std::vector<std::filesystem::path> files = FilesBelow(asset_dir_ / "Sound");
  // Only the folder directly above a file counts: Sound/BGM/a.ogg is left out, Sound/UI/a.ogg
  // stays.
  std::erase_if(files,
                [](const auto& file) { return file.parent_path().filename() == kMusicFolder; });
  effects_.Preload(files);
}

void Mixer::Play(std::span<const host::SoundCommand> commands) {
  if (!device_.open) return;

  using Kind = host::SoundCommand::Kind;
  // The views point into the commands, which outlast this call.
  std::set<std::string_view> started;
  for (const host::SoundCommand& command : commands) {
    switch (command.kind) {
      case Kind::Stream: StartMusic(command); break;
      case Kind::SetGain: SetGain(command.source, command.gain); break;
      case Kind::OneShot:
        // Of several commands for one clip, the first decides the source and the gain.
        if (started.insert(command.clip.path).second) StartEffect(command);
        break;
    }
  }
}

void Mixer::StartMusic(const host::SoundCommand& command) {
  // Letting go of the previous piece frees it, which also stops it. If the new file cannot be
  // opened, music_ is null and there is silence.
  music_ = pieces_.Get(FileOf(command.clip, asset_dir_));
  // Set before SetGain, which compares against it to decide whether the music's volume changes.
  music_source_ = command.source;
  SetGain(command.source, command.gain);
  // Here 1 means played once, whereas the 0 for an effect's channel counts repeats.
  if (music_) Mix_PlayMusic(music_.get(), command.loop ? kForever : 1);
}

void Mixer::StartEffect(const host::SoundCommand& command) {
  const std::shared_ptr<Mix_Chunk> effect = effects_.Get(FileOf(command.clip, asset_dir_));
  if (!effect) return;

  const int channel = ChannelFor(command.source);
  // Halted before the voice is overwritten, since that may drop the last hold on a chunk that is
  // still being played.
  Mix_HaltChannel(channel);
  voices_[channel] = {command.source, command.scale, ++started_, effect};
  // A gain of 0.5 and a scale of 0.5 give a volume of 32. The scale stays in the voice, so that
  // SetGain can apply it again.
  Mix_Volume(channel, VolumeOf(command.gain * command.scale));
  Mix_PlayChannel(channel, effect.get(), 0);
}

void Mixer::SetGain(int source, float gain) {
  if (source == music_source_) Mix_VolumeMusic(VolumeOf(gain));
  for (int channel = 0; channel < std::ssize(voices_); ++channel) {
    const Voice& voice = voices_[channel];
    if (voice.source == source) Mix_Volume(channel, VolumeOf(gain * voice.scale));
  }
}

// A source's channels lie side by side, and are added when it first plays.
int Mixer::ChannelFor(int source) {
  // For a source not seen before, this equals the size of voices_, where its new block will begin.
  const auto first =
      static_cast<int>(std::ranges::find(voices_, source, &Voice::source) - voices_.begin());
  if (first == std::ssize(voices_)) {
    voices_.resize(voices_.size() + kVoicesPerSource, {source});
    // Takes the new total, not the increase: the third source has first = 16 and brings the
    // channels to 24.
    Mix_AllocateChannels(first + kVoicesPerSource);
  }

  int oldest = first;
  for (int channel = first; channel < first + kVoicesPerSource; ++channel) {
    // A silent channel is taken at once; only when all eight are busy does the lowest order
    // decide.
    if (!Mix_Playing(channel)) return channel;
    if (voices_[channel].order < voices_[oldest].order) oldest = channel;
  }
  return oldest;
}

}  // namespace desktop
