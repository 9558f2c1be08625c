#include "host/engine.h"

#include <algorithm>

#include "host/controls.h"
#include "host/physics.h"
#include "host/random.h"
#include "host/routine.h"
#include "host/scene.h"
#include "host/time.h"
#include "host/world.h"

namespace host {
namespace {

// A dragged window or a breakpoint must not become one huge step.
constexpr float kLongestFrame = 0.1f;
constexpr float kFixedStep = 0.02f;

struct Exit {
  bool requested = false;
};

void AdvanceClock(float seconds) {
  time::Clock& clock = PerRun<time::Clock>();
  clock.delta = std::clamp(seconds, 0.f, kLongestFrame) * clock.scale;
  clock.now += clock.delta;
  ++clock.frame;
}

}  // namespace

Engine::Engine(Settings settings, Library library, Platform* platform, Bridge* bridge) {
  random::Seed(settings.seed);
  PerRun<Settings>() = std::move(settings);
  PerRun<Library>() = std::move(library);
  UsePlatform(platform);
  bridge::Connect(bridge);
}

Engine::~Engine() { scenes::UnloadEverything(); }

void Engine::Step(float seconds) {
  World& world = World::Current();
  AdvanceClock(seconds);

  scenes::CompleteLoad();
  world.RunStarts();
  RunFixedSteps();
  bridge::DeliverCallbacks();
  pointer::Dispatch();
  world.RunUpdates();
  world.RunAnimations();
  AdvanceRoutines();
  // After the per-frame hooks: one that reacts to the release must not undo what the click does.
  RaiseControlEvents();
  world.RunLateUpdates();
  world.DestroyDoomed();
}

void Engine::RunFixedSteps() {
  unstepped_seconds_ += time::Delta();
  while (unstepped_seconds_ >= kFixedStep) {
    unstepped_seconds_ -= kFixedStep;
    World::Current().RunFixedUpdates();
    physics::ReportContacts();
  }
}

bool Engine::quit_requested() const { return PerRun<Exit>().requested; }

void Quit() { PerRun<Exit>().requested = true; }

}  // namespace host
