// Plays every sound of the game by list and clip name, and keeps the volumes and mutes.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables.h"
#include "framework/singleton.h"
#include "framework/vesk_event.h"
#include "host/routine.h"

// Without an audio table the game is silent, and the settings still work.
class AudioManager final : public Singleton<AudioManager> {
 public:
  // As they were set or saved; the sources hold what is heard between 0 and 1.
  float CurrentVolume_BGM = 1;
  float CurrentVolume_SFX = 1;
  bool IsSoundOff_BGM = false;
  bool IsSoundOff_SFX = false;
  std::string bgmName;  // What the music rotation is playing.

  void InitializeManager();
  void Start() override;
  void OnHandleEventMessage(const IEventMessage& message);

  void PlayBGM(std::string_view bgmListName, std::string_view bgmName);
  void PlaySFX(std::string_view sfxListName, std::string_view sfxName);
  // Plays the clip of a source that is on no list as loud as any other effect.
  void PlayAsSFX(host::AudioSource& source) const;
  // One of "name", "name_2" and "name_3"; silent when that one is missing.
  void Play_Random_Audio(std::string_view sfxListName, std::string_view sfxName);
  // Plays the clips one after another for good, never the same one twice running.
  void PlayRandomBGM(std::vector<AudioData> audioData);

  // Each applies at once and is saved. The last two toggle.
  void SetBGMVolume(float volume);
  void SetSFXVolume(float volume);
  void SetBGMMute();
  void SetSFXMute();

 private:
  void InitializeBGM();
  void SetBGMAudioPlayer();
  void InitializeBGMData();
  void InitializeSFX();
  void SetAudioPlayer_SFX();
  void InitializeSFXData();

  host::AudioSource& AddSource(std::string_view name);
  host::Routine RotateMusic(int rotation);

  host::Handle<SOData_Audio> _audioDatas;
  std::span<AudioDataList> _bgmList;
  std::span<AudioDataList> _sfxList;
  host::Handle<host::AudioSource> audio_RandomBGM;
  std::vector<AudioData> randomBgmList;
  int lastBGMIndex = -1;
  int rotation_ = 0;  // Counts up to end the rotation that is running.
};

inline void PlayUISound(std::string_view clip) { AudioManager::Instance()->PlaySFX("UI", clip); }
