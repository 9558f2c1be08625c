/*
 * Plays clips through audio sources that it creates at initialization: the music lists share one
 * looping source, while each effect list gets its own. A clip is found by list name and clip name,
 * and changes of volume or mute go both to the sources and to the saved settings.
 * InitializeManager has to run before anything is played, and after DataManager and SaveManager
 * are ready, because it reads the audio table and the settings from them. Start subscribes to the
 * settings messages, which end in the same setters that callers can use directly. The music
 * rotation is a coroutine that stops once its number is no longer the current one.
 */
#include "core/audio_manager.h"

#include <iterator>
#include <optional>

#include "core/data_manager.h"
#include "core/messages.h"
#include "core/save_manager.h"
#include "framework/event_manager.h"
#include "host/log.h"
#include "host/platform.h"
#include "host/random.h"

namespace {

constexpr std::string_view kVariantSuffixes[] = {"", "_2", "_3"};

using Lists = std::span<AudioDataList>;

// Refers to a list's source and to a clip in the table without owning either, so it is meant to be
// used at once and not kept.
struct Sound {
  host::AudioSource& source;
  const host::Clip& clip;
};

// Lists may share a name; a later one is searched when the earlier ones lack the clip.
std::optional<Sound> FindSound(Lists lists, std::string_view list_name, std::string_view name) {
  for (const AudioDataList& list : lists) {
    if (list.audioListName != list_name) continue;
    if (const AudioData* entry = FindRow(list.audioDataList, &AudioData::audioCliName, name)) {
      return Sound{*list.audio, entry->audioClip};
    }
  }
  return std::nullopt;
}

// An unknown list and an unknown clip give the same warning, which names only the clip.
std::optional<Sound> FindSoundOrWarn(Lists lists, std::string_view list_name,
                                     std::string_view name) {
  std::optional<Sound> sound = FindSound(lists, list_name, name);
  if (!sound) host::log::Warning("No AudioData found with name: {}", name);
  return sound;
}

void ApplyVolume(Lists lists, float volume) {
  for (const AudioDataList& list : lists) list.audio->SetVolume(volume);
}

// Takes the state to set and does not toggle: the music lists share a source, which is therefore
// set once for each list and must end up the same.
void ApplyMute(Lists lists, bool muted) {
  for (const AudioDataList& list : lists) list.audio->SetMuted(muted);
}

SaveData_Other SavedSettings() { return SaveManager::Instance()->Other->GetData(); }

// The member pointer picks the one field to change. Both arguments must agree on Value exactly, so
// a float setting needs a float.
template <class Value>
void SaveSetting(Value SaveData_Other::*setting, Value value) {
  SaveManager::Instance()->Other->SetData([&](SaveData_Other& data) { data.*setting = value; });
}

}  // namespace

void AudioManager::InitializeManager() {
  _audioDatas = DataManager::Instance()->SOData_Audio;
  InitializeBGM();
  InitializeSFX();
}

void AudioManager::InitializeBGM() {
  if (_audioDatas) _bgmList = _audioDatas->bgmDataLists;
  // This gives each list its source, which InitializeBGMData then uses through list.audio, so the
  // order matters. With no table the span is empty, but the source is still made and the settings
  // still load.
  SetBGMAudioPlayer();
  InitializeBGMData();
}

void AudioManager::SetBGMAudioPlayer() {
  host::AudioSource& source = AddSource("BGM");
  source.loop = true;
  for (AudioDataList& list : _bgmList) list.audio = &source;
  // One piece plays at a time, so the rotation shares the source, and its mute.
  audio_RandomBGM = &source;
}

void AudioManager::InitializeBGMData() {
  SetBGMVolume(SavedSettings().MusicVolume_BGM);
  // The saved mute is assigned directly, because SetBGMMute would flip the current state and save
  // the result.
  IsSoundOff_BGM = SavedSettings().MusicSoundOff_BGM;
  ApplyMute(_bgmList, IsSoundOff_BGM);
}

void AudioManager::InitializeSFX() {
  if (_audioDatas) _sfxList = _audioDatas->sfxDataLists;
  SetAudioPlayer_SFX();
  InitializeSFXData();
}

void AudioManager::SetAudioPlayer_SFX() {
  // Lists that share a name still get a source each, so FindSound also decides which source a clip
  // is played on.
  for (AudioDataList& list : _sfxList) list.audio = &AddSource(list.audioListName);
}

void AudioManager::InitializeSFXData() {
  SetSFXVolume(SavedSettings().MusicVolume_SFX);
  IsSoundOff_SFX = SavedSettings().MusicSoundOff_SFX;
  ApplyMute(_sfxList, IsSoundOff_SFX);
}

host::AudioSource& AudioManager::AddSource(std::string_view name) {
  return object().AddChild(host::Format("[Audio_{}]", name)).Add<host::AudioSource>();
}

void AudioManager::Start() {
  EventManager::Instance()
      ->AddListener<VeskEAudioMnager::SetBGMMute, VeskEAudioMnager::SetBGMVolume,
                    VeskEAudioMnager::SetSFXMute, VeskEAudioMnager::SetSFXVolume>(this);
}

void AudioManager::OnHandleEventMessage(const IEventMessage& message) {
  if (message.Is<VeskEAudioMnager::SetBGMMute>()) {
    SetBGMMute();
  } else if (message.Is<VeskEAudioMnager::SetSFXMute>()) {
    SetSFXMute();
  } else if (const auto* music = dynamic_cast<const VeskEAudioMnager::SetBGMVolume*>(&message)) {
    SetBGMVolume(music->Volume);
  } else if (const auto* effects = dynamic_cast<const VeskEAudioMnager::SetSFXVolume*>(&message)) {
    SetSFXVolume(effects->Volume);
  }
}

void AudioManager::PlayBGM(std::string_view bgmListName, std::string_view bgmName) {
  const std::optional<Sound> sound = FindSoundOrWarn(_bgmList, bgmListName, bgmName);
  if (!sound) return;

  // Ends a running rotation: it sees the new number when its wait is over and leaves without
  // touching the source. This comes after the lookup, so an unknown name leaves the rotation
  // playing.
  ++rotation_;
  sound->source.clip = sound->clip;
  // The rotation sets the shared source to its entry's own volume, so the music volume has to be
  // put back here.
  sound->source.SetVolume(CurrentVolume_BGM);
  sound->source.Play();
}

// The effect volume counts twice: as the source's volume, and again as the scale of each shot.
void AudioManager::PlaySFX(std::string_view sfxListName, std::string_view sfxName) {
  if (const std::optional<Sound> sound = FindSoundOrWarn(_sfxList, sfxListName, sfxName)) {
    sound->source.PlayOneShot(sound->clip, CurrentVolume_SFX);
  }
}

void AudioManager::PlayAsSFX(host::AudioSource& source) const {
  // ApplyVolume and ApplyMute reach only the sources of the lists, so this one is brought up to
  // date at each call. A change made later does not reach it until the next.
  source.SetVolume(CurrentVolume_SFX);
  source.SetMuted(IsSoundOff_SFX);
  source.PlayOneShot(source.clip, CurrentVolume_SFX);
}

void AudioManager::Play_Random_Audio(std::string_view sfxListName, std::string_view sfxName) {
  const std::size_t variant = host::random::Cosmetic().Index(std::size(kVariantSuffixes));
  const std::string name = host::Format("{}{}", sfxName, kVariantSuffixes[variant]);
  if (const std::optional<Sound> sound = FindSound(_sfxList, sfxListName, name)) {
    sound->source.PlayOneShot(sound->clip, CurrentVolume_SFX);
  }
}

void AudioManager::PlayRandomBGM(std::vector<AudioData> audioData) {
  randomBgmList = std::move(audioData);
  // If rotation 4 is running, the new one starts as 5, and the old one finds 4 != 5 when it wakes.
  // Without the number both would go on changing the same source.
  host::StartRoutine(*this, RotateMusic(++rotation_));
}

host::Routine AudioManager::RotateMusic(int rotation) {
  while (rotation == rotation_ && !randomBgmList.empty()) {
    const int clips = static_cast<int>(randomBgmList.size());
    // Possibly an index into an earlier list, or -1 before the first piece. It is only compared,
    // never used to look up an entry.
    const int previous = lastBGMIndex;
    // Draws again until the index differs: after 1 of three clips, only 0 or 2 is accepted. A
    // single clip can only repeat, and without the test on clips the loop would never end.
    do {
      lastBGMIndex = host::random::Cosmetic().Int(0, clips);
    } while (lastBGMIndex == previous && clips > 1);

    // Refers into randomBgmList, which PlayRandomBGM may replace during the wait below, so it must
    // not be used after the co_await.
    const AudioData& entry = randomBgmList[lastBGMIndex];
    bgmName = entry.audioCliName;
    audio_RandomBGM->clip = entry.audioClip;
    audio_RandomBGM->SetVolume(entry.volume);
    audio_RandomBGM->Play();
    co_await host::Seconds(host::platform().ClipSeconds(entry.audioClip));
  }
}

void AudioManager::SetBGMVolume(float volume) {
  CurrentVolume_BGM = volume;
  ApplyVolume(_bgmList, volume);
  SaveSetting(&SaveData_Other::MusicVolume_BGM, volume);
}

void AudioManager::SetSFXVolume(float volume) {
  CurrentVolume_SFX = volume;
  ApplyVolume(_sfxList, volume);
  SaveSetting(&SaveData_Other::MusicVolume_SFX, volume);
}

void AudioManager::SetBGMMute() {
  IsSoundOff_BGM = !IsSoundOff_BGM;
  ApplyMute(_bgmList, IsSoundOff_BGM);
  SaveSetting(&SaveData_Other::MusicSoundOff_BGM, IsSoundOff_BGM);
}

void AudioManager::SetSFXMute() {
  IsSoundOff_SFX = !IsSoundOff_SFX;
  ApplyMute(_sfxList, IsSoundOff_SFX);
  SaveSetting(&SaveData_Other::MusicSoundOff_SFX, IsSoundOff_SFX);
}
