#include "desktop/window.h"

#include <cstdlib>
#include <string_view>
#include <thread>
#include <utility>

#include "desktop/terminal.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded. What its globals hold would otherwise be reported as leaked.
extern "C" int dlclose(void* /*library*/) { return 0; }

// The leak check now and then misjudges the bounds of the driver's thread-local storage, and
// crashes on them. It finds that storage through the loader's allocations as well.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace desktop {
namespace {

constexpr const char* kTitle = "烽火棋阵";
constexpr int kUsualRefreshRate = 60;

// Sleeping for a whole frame would miss the vertical sync, where there is one.
constexpr double kShareOfFrameSlept = 0.95;

// Without a display, SDL settles for a driver that shows nothing.
bool FoundDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

}  // namespace

Window::Video::Video() {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

  // Where no session bus runs, SDL would have one launched. That is slow, and sometimes hangs.
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", /*replace=*/0);

  const Hush hush;
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || !FoundDisplay()) {
    SDL_Quit();
    throw std::runtime_error("cannot open a window: no display (is DISPLAY set?)");
  }
  SDL_StopTextInput();  // Nothing is ever typed, so no input method should pop up.
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(glm::ivec2 size, bool fullscreen) {
  // With no window manager to enlarge it, the window has to start at the desktop's size.
  if (SDL_Rect desktop; fullscreen && SDL_GetDisplayBounds(0, &desktop) == 0) {
    size = {desktop.w, desktop.h};
  }
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  const auto create = [&](Uint32 more_flags) {
    return SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            flags | more_flags);
  };
  // Asked for now, OpenGL spares the renderer from closing the window and opening another.
  window_.reset(create(SDL_WINDOW_OPENGL));
  if (!window_) window_.reset(Checked(create(0)));
  renderer_.reset(Checked(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC)));
  frame_start_ = std::chrono::steady_clock::now();
}

glm::ivec2 Window::SizeInPixels() const {
  glm::ivec2 size(1);
  SDL_GetRendererOutputSize(renderer(), &size.x, &size.y);
  return size;
}

Viewport Window::InPoints() const {
  glm::ivec2 size(1);
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return Viewport(size);
}

void Window::SetIcon(Bitmap icon) {
  const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      icon.pixels.data(), icon.size.x, icon.size.y, SDL_BITSPERPIXEL(Bitmap::kFormat),
      icon.BytesPerRow(), Bitmap::kFormat));
  SDL_SetWindowIcon(window_.get(), surface.get());
}

void Window::Present() { SDL_RenderPresent(renderer()); }

float Window::AwaitNextFrame() {
  SDL_DisplayMode mode{};
  SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  const int rate = mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
  std::this_thread::sleep_until(frame_start_ +
                                std::chrono::duration<double>(kShareOfFrameSlept / rate));

  const auto now = std::chrono::steady_clock::now();
  return std::chrono::duration<float>(now - std::exchange(frame_start_, now)).count();
}

}  // namespace desktop
