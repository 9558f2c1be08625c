#include "ui/music_setting_helper.h"

#include <string>

#include "core/audio_manager.h"

void MusicSettingHelper::MusicSettings(host::Object& parent, const AudioManager& audioManager) {
  const auto wire = [](host::Slider& slider, host::Image& image, host::Label& text, float volume,
                       void (AudioManager::*apply)(float)) {
    // Shown before the handler is added, so that opening a panel saves nothing.
    SetUIValue(slider, image, text, volume);
    slider.on_change.Add(slider, [&slider, &image, &text, apply](float value) {
      SetUIValue(slider, image, text, value);
      (*AudioManager::Instance().*apply)(value);
    });
  };

  auto& bgmImage = parent.At<host::Image>("Panel/MusicVolume/BGMImage");
  auto& bgmSlider = bgmImage.object().At<host::Slider>("Slider");
  auto& bgmVolumeText = bgmImage.object().At<host::Label>("VolumeText");
  wire(bgmSlider, bgmImage, bgmVolumeText, audioManager.CurrentVolume_BGM,
       &AudioManager::SetBGMVolume);

  auto& sfxImage = parent.At<host::Image>("Panel/MusicVolume/SFXImage");
  auto& sfxSlider = sfxImage.object().At<host::Slider>("Slider");
  auto& sfxVolumeText = sfxImage.object().At<host::Label>("VolumeText");
  wire(sfxSlider, sfxImage, sfxVolumeText, audioManager.CurrentVolume_SFX,
       &AudioManager::SetSFXVolume);
}

void MusicSettingHelper::SetUIValue(host::Slider& slider, host::Image& image, host::Label& text,
                                    float value) {
  constexpr float kSliver = 0.03f;  // Of the bar, which stays visible even in silence.

  // The slider keeps the value within 0 to 1, whatever an edited save may hold.
  slider.SetValue(value);
  image.SetFill(slider.value() + kSliver);
  text.text = std::to_string(static_cast<int>(slider.value() * 100));
}
