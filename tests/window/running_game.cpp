/*
 * Runs the game as a child process and plays it from outside, sending gestures through xdotool and
 * the close request through Xlib. The constructor waits for the log to show that the game is up,
 * then keeps the window's id, which the gestures address. A click reports nothing back, so the
 * repeating calls pair it with a condition to watch. When the object goes, the collected output is
 * read line by line and judged.
 */
#include "window/running_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "desktop/owned.h"
#include "support/real_time.h"

// Last, because its macros take common words.
#include <X11/Xlib.h>

namespace {

std::vector<std::string> Command(const std::filesystem::path& data_dir,
                                 std::vector<std::string> options) {
  options.insert(options.begin(), {FENGHUO_PROGRAM, "--verbose", "--data-dir", data_dir});
  return options;
}

std::string Xdotool(std::vector<std::string> words) {
  words.insert(words.begin(), "xdotool");
  Process xdotool(std::move(words));
  xdotool.ExitStatus();
  return xdotool.Output();
}

}  // namespace

RunningGame::RunningGame(const std::filesystem::path& data_dir, std::vector<std::string> options)
    : Process(Command(data_dir, std::move(options))) {
  // The music starts after the first picture.
  if (!Eventually([this] { return HasSaid("playing Sound/BGM") || HasEnded(); }) || HasEnded()) {
    throw std::runtime_error("the game did not start:\n" + Output());
  }
  // stoul takes the leading number, drops the newline after it, and throws if the search printed
  // no id.
  window_ = std::to_string(std::stoul(Xdotool({"search", "--onlyvisible", "--class", "fenghuo"})));
}

RunningGame::~RunningGame() {
  std::istringstream lines(Output());
  for (std::string line; std::getline(lines, line);) {
    // Anything not named in expected_ must carry one of the two harmless prefixes. EXPECT_TRUE
    // lets the loop go on, so every offending line is reported.
    const bool expected = std::ranges::any_of(
        expected_, [&](const std::string& text) { return line.find(text) != line.npos; });
    EXPECT_TRUE(expected || line.starts_with("fenghuo: [Log]") ||
                line.starts_with("fenghuo: [Warning]"))
        << line;
  }
}

void RunningGame::Resize(glm::ivec2 size) const {
  Xdotool({"windowsize", "--sync", window_, std::to_string(size.x), std::to_string(size.y)});
}

void RunningGame::CloseWindow() const {
  const desktop::Owned<Display, XCloseDisplay> display(XOpenDisplay(nullptr));
  const auto atom = [&](const char* name) { return XInternAtom(display.get(), name, False); };
  XEvent event{.xclient = {.type = ClientMessage,
                           .window = std::stoul(window_),
                           .message_type = atom("WM_PROTOCOLS"),
                           .format = 32}};
  event.xclient.data.l[0] = static_cast<long>(atom("WM_DELETE_WINDOW"));
  // With an empty event mask, X delivers the event to the client that created the window.
  XSendEvent(display.get(), event.xclient.window, False, NoEventMask, &event);
}

void RunningGame::Click(host::Vec2 point) const {
  host::Vec2 size;
  const std::string geometry = Xdotool({"getwindowgeometry", window_});
  const std::size_t size_at = geometry.find("Geometry:");
  if (size_at == std::string::npos) return;  // The game has quit.
  std::sscanf(&geometry[size_at], "Geometry: %fx%f", &size.x, &size.y);

  // The smaller ratio fits the whole logical screen into the window. In a window twice as wide and
  // three times as high as that screen, the scale is 2, and a point 10 units right of the centre
  // lands 20 pixels right of the window's centre.
  const float scale = std::min(size.x / host::kScreen.width, size.y / host::kScreen.height);
  const glm::ivec2 pixel = size / 2.f + (point - host::kScreen.centre()) * scale;
  Xdotool({"mousemove", "--window", window_, std::to_string(pixel.x), std::to_string(pixel.y),
           "click", "1"});
}

bool RunningGame::Insist(const std::vector<host::Vec2>& clicks,
                         const std::function<bool()>& has_worked) const {
  // Each round makes all the clicks in order, then watches for up to a second before the next, so
  // the sequence must bear repeating.
  return Eventually([&] {
    for (const host::Vec2 point : clicks) Click(point);
    return Eventually(has_worked, std::chrono::seconds(1));
  });
}

bool RunningGame::ClickUntilHeard(const std::vector<host::Vec2>& clicks,
                                  std::string_view clip) const {
  // The slash pins the start of the file name: "hit" does not match "/bighit at volume".
  return Insist(clicks, [&] { return HasSaid(host::Format("/{} at volume", clip)); });
}
