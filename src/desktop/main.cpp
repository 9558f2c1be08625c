// The game in a window: the command line, then the frame loop.
#include <cstdlib>

#include "content/content.h"
#include "desktop/input.h"
#include "desktop/options.h"
#include "desktop/platform.h"
#include "desktop/stage.h"
#include "desktop/terminal.h"
#include "host/engine.h"
#include "host/storage.h"

namespace desktop {
namespace {

constexpr int kMostBlankFrames = 8;

// False when the window has been closed.
bool ForwardEvents(const Window& window, Input& input, host::Engine& engine) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) return false;
    for (const auto& each : input.Translate(event, window.InPoints())) engine.Send(each);
  }
  return true;
}

void RunInWindow(host::Engine& engine, Pictures& pictures, const Options& options) {
  Window window(options.size, options.fullscreen);
  if (const auto icon = pictures.Get("Art/UI/icon")) window.SetIcon(*icon);
  Stage stage(window, pictures);
  Input input;

  while (!engine.quit_requested()) {
    stage.Show(engine);
    const float seconds = window.AwaitNextFrame();
    if (!ForwardEvents(window, input, engine)) return;
    engine.Step(seconds);
  }
}

void Play(const Options& options) {
  const std::string scene = options.scene.value_or(std::string(content::kFirstScene));
  host::Library library = content::BuildLibrary();
  if (!library.FindScene(scene)) {
    throw std::runtime_error(host::Format("--scene: there is no scene \"{}\"", scene));
  }
  // A program copied without its files would open a blank window and list every file it misses.
  std::error_code ignored;
  if (!std::filesystem::is_directory(options.settings.asset_dir, ignored)) {
    throw std::runtime_error(
        host::Format("the game's files are not in {}", options.settings.asset_dir.string()));
  }

  Pictures pictures(options.settings.asset_dir);
  Platform platform;
  host::Engine engine(options.settings, std::move(library), &platform);
  const LogPrinter printer(options.verbose);
  host::log::Info("seed {}", options.settings.seed);

  // The first screen is built now, so that its pictures are decoded while the window opens.
  content::Launch(scene);
  for (int frame = 0; frame < kMostBlankFrames && engine.Draw().empty(); ++frame) engine.Step(0);
  pictures.Preload(engine.Draw());
  RunInWindow(engine, pictures, options);
  // While the terminal still hears what could not be saved.
  host::storage::Flush();
}

}  // namespace
}  // namespace desktop

int main(int argc, char** argv) {
  try {
    if (const auto options = desktop::ParseOptions(argc, argv)) desktop::Play(*options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    desktop::Report(error.what());
    return EXIT_FAILURE;
  }
}
