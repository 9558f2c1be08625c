/*
 * Turns calls on a source into commands in a queue that all sources of a run share. Each command
 * records the gain and loop of its moment; a later change of volume or muting issues its own
 * command, a change of `loop` does not.
 */
#include "host/audio_source.h"

#include <algorithm>
#include <utility>

#include "host/per_run.h"

namespace host {
namespace {

struct Sounds {
  int source_count = 0;
  std::vector<SoundCommand> commands;
};

}  // namespace

AudioSource::AudioSource() : id_(PerRun<Sounds>().source_count++) {}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  Issue(SoundCommand::Kind::SetGain);
}

void AudioSource::SetMuted(bool muted) {
  muted_ = muted;
  Issue(SoundCommand::Kind::SetGain);
}

void AudioSource::Play() const {
  if (clip) Issue(SoundCommand::Kind::Stream, clip);
}

void AudioSource::PlayOneShot(const Clip& effect, float scale) const {
  if (effect) Issue(SoundCommand::Kind::OneShot, effect, std::clamp(scale, 0.f, 1.f));
}

void AudioSource::Issue(SoundCommand::Kind kind, const Clip& sound, float scale) const {
  // Muting leaves volume_ alone: at volume 0.6 the gain is 0 while muted and 0.6 again afterwards.
  PerRun<Sounds>().commands.push_back({kind, id_, muted_ ? 0 : volume_, sound, scale, loop});
}

std::vector<SoundCommand> TakeSoundCommands() {
  return std::exchange(PerRun<Sounds>().commands, {});
}

}  // namespace host
