// One run of the game: its state, and the frame loop's single step. It needs no window.
#pragma once

#include <vector>

#include "host/audio_source.h"
#include "host/bridge.h"
#include "host/draw_list.h"
#include "host/library.h"
#include "host/per_run.h"
#include "host/platform.h"
#include "host/pointer.h"
#include "host/scene_painter.h"
#include "host/settings.h"

namespace host {

// While it lives, every function of the host speaks of this run. It starts with no scene.
class Engine {
 public:
  // `platform` and `bridge` must outlive the engine.
  Engine(Settings settings, Library library, Platform* platform = nullptr,
         Bridge* bridge = nullptr);
  ~Engine();

  void Send(const PointerEvent& event) { pointer::Queue(event); }

  // One frame, `seconds` of real time after the last.
  void Step(float seconds);

  const DrawList& Draw() { return painter_.Paint(); }
  const Visual& DrawerOf(std::size_t item) const { return painter_.DrawerOf(item); }
  std::vector<SoundCommand> TakeSounds() { return TakeSoundCommands(); }
  bool quit_requested() const;

 private:
  void RunFixedSteps();

  RunStorage storage_;
  ScenePainter painter_;
  float unstepped_seconds_ = 0;
};

// Asks whoever runs the engine to stop after this frame.
void Quit();

}  // namespace host
