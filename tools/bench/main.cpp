// Times the frames of the heaviest fight, with and without drawing, beside what SDL alone needs.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>

#include "bench/heaviest_fight.h"
#include "desktop/stage.h"
#include "host/random.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFightFrames = 30 * 60;  // Long enough for every skill to fire several times.
constexpr double kBytesInMegabyte = 1024 * 1024;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// This thread issues every drawing call; the rasteriser's own threads are not counted, as in the
// benchmark's CPU column.
double ThreadCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Milliseconds per frame of a benchmark's loop, on the clock and on this thread's CPU.
class FrameCost {
 public:
  FrameCost() : wall_start_(Clock::now()), cpu_start_(ThreadCpuMilliseconds()) {}

  double WallPer(benchmark::State& state) const {
    return MillisecondsSince(wall_start_) / static_cast<double>(state.iterations());
  }
  double CpuPer(benchmark::State& state) const {
    return (ThreadCpuMilliseconds() - cpu_start_) / static_cast<double>(state.iterations());
  }

 private:
  Clock::time_point wall_start_;
  double cpu_start_;
};

// The sprite floor of this run, against which each drawn frame is read.
struct Floor {
  double wall_ms;
  double cpu_ms;
};
std::optional<Floor> floor_of_this_run;

// Runs the benchmark in a new window, or skips it when there is no display.
template <void (*Benchmark)(benchmark::State&, desktop::Window&)>
void InWindow(benchmark::State& state) {
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  std::optional<desktop::Window> window;
  try {
    window.emplace(host::kScreen.size(), /*fullscreen=*/false);
  } catch (const std::runtime_error& error) {
    state.SkipWithError(host::Format("skipped, {}", error.what()).c_str());
    return;
  }
  Benchmark(state, *window);
}

// The fight with its picture and sound. The menu has been shown first, as for a player.
struct StagedFight {
  explicit StagedFight(desktop::Window& window) : stage(window, pictures) { Show(); }

  void Begin(std::string_view weather) {
    fight.Begin(weather, [this] { Show(); });
  }
  void Show() { stage.Show(fight.engine()); }

  HeaviestFight fight;
  desktop::Pictures pictures{host::InstalledAssetDir()};
  desktop::Stage stage;
};

void FightFrame(benchmark::State& state) {
  HeaviestFight fight;
  fight.Begin(kWeathers[state.range()]);
  for ([[maybe_unused]] auto frame : state) {
    fight.Step();
    fight.engine().TakeSounds();
  }
  state.SetLabel(std::string(kWeathers[state.range()]));
}

// No effect or text of the fight has been drawn before, so the worst frame is a cold one.
void DrawnFightFrame(benchmark::State& state, desktop::Window& window) {
  StagedFight staged(window);
  staged.Begin(kWeathers[state.range()]);

  double worst = 0;
  const FrameCost cost;
  for ([[maybe_unused]] auto frame : state) {
    const Clock::time_point start = Clock::now();
    staged.fight.Step();
    staged.Show();
    worst = std::max(worst, MillisecondsSince(start));
  }
  state.counters["worst_ms"] = worst;
  if (floor_of_this_run) {
    state.counters["wall_x_floor"] = cost.WallPer(state) / floor_of_this_run->wall_ms;
    state.counters["cpu_x_floor"] = cost.CpuPer(state) / floor_of_this_run->cpu_ms;
  }
  state.SetLabel(std::string(kWeathers[state.range()]));
}

// A background and 1,600 small translucent sprites, by SDL alone.
void SpriteFloor(benchmark::State& state, desktop::Window& window) {
  constexpr int kSprites = 1600;
  constexpr int kSide = 24;
  SDL_Renderer* renderer = window.renderer();
  const auto filled = [renderer](glm::ivec2 size, SDL_Color color, SDL_BlendMode blend) {
    const std::vector<SDL_Color> pixels(static_cast<std::size_t>(size.x) * size.y, color);
    SDL_Texture* texture = desktop::Checked(SDL_CreateTexture(
        renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
    SDL_UpdateTexture(texture, nullptr, pixels.data(), size.x * int{sizeof(SDL_Color)});
    SDL_SetTextureBlendMode(texture, blend);
    return desktop::Owned<SDL_Texture, SDL_DestroyTexture>(texture);
  };
  const glm::ivec2 screen = host::kScreen.size();
  const auto background = filled(screen, {90, 120, 60, 255}, SDL_BLENDMODE_NONE);
  const auto sprite = filled(glm::ivec2(kSide), {200, 60, 40, 200}, SDL_BLENDMODE_BLEND);

  host::Random random(1);
  const FrameCost cost;
  for ([[maybe_unused]] auto frame : state) {
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, background.get(), nullptr, nullptr);
    for (int i = 0; i < kSprites; ++i) {
      const SDL_Rect place{random.Int(0, screen.x - kSide), random.Int(0, screen.y - kSide), kSide,
                           kSide};
      SDL_RenderCopy(renderer, sprite.get(), nullptr, &place);
    }
    window.Present();
  }
  floor_of_this_run = {cost.WallPer(state), cost.CpuPer(state)};
}

double ResidentMegabytes() {
  double pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;  // The second figure.
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / kBytesInMegabyte;
}

// Each restart comes ten seconds into the fight. Growth is counted once the caches have filled.
void Restarts(benchmark::State& state, desktop::Window& window) {
  StagedFight staged(window);
  std::size_t played = 0;
  const auto play = [&] {
    staged.Begin(kWeathers[played++ % std::size(kWeathers)]);
    for (int frame = 0; frame < 10 * 60; ++frame) {
      staged.fight.Step();
      if (frame % 30 == 0) staged.Show();
    }
  };
  while (played < 30) play();

  const double resident = ResidentMegabytes();
  for ([[maybe_unused]] auto restart : state) play();
  state.counters["growth_MB"] = ResidentMegabytes() - resident;
}

constexpr int kLastWeather = std::size(kWeathers) - 1;

BENCHMARK(FightFrame)->DenseRange(0, kLastWeather)->Unit(benchmark::kMicrosecond);
BENCHMARK(InWindow<SpriteFloor>)->Iterations(kFightFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(InWindow<DrawnFightFrame>)
    ->DenseRange(0, kLastWeather)
    ->Iterations(kFightFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(InWindow<Restarts>)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench

BENCHMARK_MAIN();
