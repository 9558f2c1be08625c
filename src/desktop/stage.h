// Shows a run's frames in the window, and plays their sounds.
#pragma once

#include <optional>
#include <span>

#include "desktop/mixer.h"
#include "desktop/renderer.h"
#include "host/engine.h"

namespace desktop {

class Stage {
 public:
  // Both must outlive the stage.
  Stage(Window& window, Pictures& pictures) : window_(window), pictures_(pictures) {}

  void Show(host::Engine& engine);

 private:
  void ChangeScenery(const host::DrawList& first_picture);
  void Play(std::span<const host::SoundCommand> sounds);

  Window& window_;
  Pictures& pictures_;
  bool in_battle_ = false;
  std::optional<Renderer> renderer_;
  std::optional<Mixer> mixer_;
};

}  // namespace desktop
