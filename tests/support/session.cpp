/*
 * Runs the engine one fixed frame at a time and turns a test's gestures into pointer events.
 * Gestures go through Send(), which keeps the pointer's place, and then step, so that the game
 * reacts before the test looks. Log lines, notices and bridge calls pile up in the session until a
 * test takes them. Errors that are left at the end become a test failure.
 */
#include "support/session.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "host/canvas.h"
#include "host/files.h"
#include "host/scene.h"

namespace {

using Kind = host::PointerEvent::Kind;

host::Settings Completed(host::Settings settings, const TempDir& data_dir) {
  if (settings.asset_dir.empty()) settings.asset_dir = FENGHUO_ASSET_SOURCES;
  if (settings.data_dir.empty()) settings.data_dir = data_dir.path();
  return settings;
}

}  // namespace

std::string TextOf(const std::filesystem::path& file) {
  constexpr host::files::Kind kTestFile{"a file of a test", 100'000'000};
  return host::files::Read(file, kTestFile).text;
}

TempDir::TempDir() {
  // mkdtemp() replaces the X's in place, so afterwards the string holds the path of the directory
  // that was made.
  std::string name = std::filesystem::temp_directory_path() / "fenghuo-XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  path_ = name;
}

TempDir::~TempDir() {
  // With an error code remove_all() reports a failure there instead of throwing, which would end
  // the program in a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void RecordingBridge::Call(std::string_view method, const std::vector<std::string>& arguments) {
  // A call without arguments is kept bare, as "GameExit", and one with them as "SetGameName(Name,
  // setEmail, -1)".
  calls.push_back(arguments.empty() ? std::string(method)
                                    : fmt::format("{}({})", method, fmt::join(arguments, ", ")));
}

std::vector<std::string> ActiveChildren(const host::Object& parent) {
  std::vector<std::string> names;
  for (const host::Object* child : parent.children()) {
    if (child->active()) names.push_back(child->name);
  }
  return names;
}

// Members are built in the order of the class, not of this list. The directory, the bridge and the
// records stand before engine_, so they exist when it starts and outlive it when it goes.
Session::Session(host::Library library, const Options& options)
    : frame_seconds_(options.frame_seconds),
      hand_(options.hand),
      engine_(Completed(options.settings, data_dir_), std::move(library), options.platform,
              &bridge_) {
  host::log::Subscribe(*this, host::LogType::Log, [this](const host::LogLine& line) {
    // Whatever is neither a plain line nor a warning counts as an error, exceptions included.
    auto& lines = line.type == host::LogType::Log       ? infos_
                  : line.type == host::LogType::Warning ? warnings_
                                                        : errors_;
    lines.emplace_back(line.message);
  });
  host::log::SubscribeNotices(*this,
                              [this](std::string_view text) { notices_.emplace_back(text); });
}

Session::~Session() {
  // Unloads while the log is still being recorded, so that errors from the teardown count as well.
  host::scenes::UnloadEverything();
  if (errors_.empty()) return;
  ADD_FAILURE() << errors_.size() << " unexpected error(s); the first: " << errors_.front();
}

int Session::FramesIn(float seconds) const {
  // Rounds to the nearest frame: 0.3 seconds at 60 frames a second make 18, even if the division
  // lands just below it, where a plain cast would give 17.
  return static_cast<int>(std::lround(seconds / frame_seconds_));
}

void Session::Step(int frames) {
  for (; frames > 0; --frames) engine_.Step(frame_seconds_);
}

void Session::Wait(float seconds) { Step(FramesIn(seconds)); }

void Session::Send(Kind kind, host::Vec2 point) {
  pointer_ = point;
  engine_.Send({kind, point});
  // A lifted finger points nowhere, while a mouse stays where it let go.
  if (kind == Kind::Release && hand_.finger) engine_.Send({Kind::Leave});
}

void Session::Press(host::Vec2 point) {
  if (!hand_.finger) {
    // A mouse arrives and hovers for a frame before its button goes down.
    Send(Kind::Move, point);
    Step();
  }
  Send(Kind::Press, point);
  Step();
}

void Session::MoveTo(host::Vec2 point) {
  constexpr int kFrames = 8;
  // Copied, because Send() moves pointer_ with each frame. A way of 80 units is covered in eight
  // steps of 10, and the last one ends exactly on the point.
  const host::Vec2 from = pointer_;
  for (int frame = 1; frame <= kFrames; ++frame) {
    Send(Kind::Move, host::Lerp(from, point, static_cast<float>(frame) / kFrames));
    Step();
  }
}

void Session::Release() {
  Send(Kind::Release, pointer_);
  Step();
}

void Session::Drag(host::Vec2 from, host::Vec2 to) {
  if (hand_.quick) {
    // All three events are sent before the first step, so the game meets them in a single frame.
    Send(Kind::Press, from);
    Send(Kind::Move, to);
    Send(Kind::Release, to);
    Step(2);
  } else {
    Press(from);
    MoveTo(to);
    Release();
  }
}

host::Object& Session::Widget(std::string_view path) {
  host::Object* widget = host::FindObject(path);
  if (!widget) throw std::runtime_error(fmt::format("no active object at {}", path));
  return *widget;
}

void Session::Click(const host::Object& widget) { Tap(host::ScreenBoxOf(widget).centre()); }

std::vector<std::string> Session::TextsOnScreen() {
  std::vector<std::string> texts;
  for (const host::DrawItem& item : engine_.Draw()) {
    const auto* text = std::get_if<host::TextDraw>(&item.shape);
    // A text counts as seen when the centre of its box is inside the clip, even if its edges are
    // cut off.
    if (text && item.clip.Contains(text->box.centre())) texts.emplace_back(text->text);
  }
  return texts;
}

std::vector<std::string> Session::TakeSounds() {
  std::vector<std::string> names;
  for (const host::SoundCommand& command : engine_.TakeSounds()) {
    if (command.clip) names.push_back(std::filesystem::path(command.clip.path).filename());
  }
  return names;
}
