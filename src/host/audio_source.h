// A voice in the scene. It only issues commands; whoever runs the game carries them out.
#pragma once

#include <vector>

#include "host/asset_ref.h"
#include "host/component.h"

namespace host {

struct SoundCommand {
  enum class Kind {
    Stream,   // Start `clip` as the music, in place of whatever music plays.
    OneShot,  // Play `clip` once, over whatever else plays.
    SetGain,  // Only the source's gain has changed; it applies to what is already playing.
  };

  Kind kind = Kind::OneShot;
  int source = 0;  // Tells the sources of one run apart.
  float gain = 1;  // The source's volume, or 0 while it is muted.
  Clip clip;
  float scale = 1;  // A one-shot is heard at gain × scale.
  bool loop = false;
};

class AudioSource final : public Component {
 public:
  AudioSource();

  Clip clip;
  bool loop = false;

  float volume() const { return volume_; }
  bool muted() const { return muted_; }
  void SetVolume(float volume);
  void SetMuted(bool muted);

  // Starts `clip` from its beginning, as the music.
  void Play() const;
  void PlayOneShot(const Clip& effect, float scale = 1) const;

 private:
  void Issue(SoundCommand::Kind kind, const Clip& sound = {}, float scale = 1) const;

  int id_;
  float volume_ = 1;
  bool muted_ = false;
};

// The commands issued since the last call.
std::vector<SoundCommand> TakeSoundCommands();

}  // namespace host
