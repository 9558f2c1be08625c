// Wires the two volume sliders of the settings panel and of the pause panel.
#pragma once

#include "host/controls.h"
#include "host/image.h"
#include "host/label.h"

class AudioManager;

class MusicSettingHelper {
 public:
  // Shows the current volumes under "Panel/MusicVolume" of `parent`, and lets the sliders change
  // them from then on.
  static void MusicSettings(host::Object& parent, const AudioManager& audioManager);

 private:
  static void SetUIValue(host::Slider& slider, host::Image& image, host::Label& text, float value);
};
