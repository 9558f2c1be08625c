// A run without a window, in a data directory of its own, with everything it logs and plays on
// record. An error that the test has not taken fails the test.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "host/engine.h"
#include "host/log.h"

// The whole text of a file that a test or the game has made, or nothing where it cannot be read.
std::string TextOf(const std::filesystem::path& file);

// An empty directory that is removed again.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Stands in for the application around the game.
class RecordingBridge : public host::Bridge {
 public:
  std::vector<std::string> calls;  // "Method", or "Method(a, b, c)".

  void Call(std::string_view method, const std::vector<std::string>& arguments) override;
};

// How the player points.
struct Hand {
  bool finger = false;  // No hover before the press, and none after the release.
  bool quick = false;   // The whole gesture falls within one frame.
};

// The names of the children that are switched on, in their order.
std::vector<std::string> ActiveChildren(const host::Object& parent);

class Session : public host::Referent {
 public:
  struct Options {
    host::Settings settings;  // Unless set: the sources' Assets/, and a fresh data directory.
    host::Platform* platform = nullptr;
    float frame_seconds = 1.f / 60;
    Hand hand;
  };

  explicit Session(host::Library library = {}) : Session(std::move(library), Options()) {}
  Session(host::Library library, const Options& options);
  ~Session() override;

  host::Engine& engine() { return engine_; }
  RecordingBridge& bridge() { return bridge_; }

  void Step(int frames = 1);
  void Wait(float seconds);

  // Steps until the condition holds; false when it has not after `seconds`.
  template <class Condition>
  [[nodiscard]] bool WaitUntil(Condition condition, float seconds = 180) {
    for (int frames = FramesIn(seconds); frames > 0 && !condition(); --frames) Step();
    return condition();
  }

  // Points are in logical screen units. Each gesture ends with the frame of its last event.
  void Press(host::Vec2 point);
  void MoveTo(host::Vec2 point);
  void Release();
  void Tap(host::Vec2 point) { Drag(point, point); }
  void Drag(host::Vec2 from, host::Vec2 to);

  // The active widget at a path such as "Main/Button/Play". Throws when there is none.
  static host::Object& Widget(std::string_view path);
  void Click(std::string_view path) { Click(Widget(path)); }
  void Click(const host::Object& widget);

  // The texts that a player can see, from back to front.
  std::vector<std::string> TextsOnScreen();

  // What has been logged, noticed or played since it was last taken.
  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }
  std::vector<std::string> TakeWarnings() { return std::exchange(warnings_, {}); }
  std::vector<std::string> TakeInfos() { return std::exchange(infos_, {}); }
  std::vector<std::string> TakeNotices() { return std::exchange(notices_, {}); }
  std::vector<std::string> TakeSounds();  // The clips' file names, such as "单击".

 private:
  int FramesIn(float seconds) const;
  void Send(host::PointerEvent::Kind kind, host::Vec2 point);

  TempDir data_dir_;
  RecordingBridge bridge_;
  float frame_seconds_;
  Hand hand_;
  host::Vec2 pointer_{0};
  std::vector<std::string> errors_;
  std::vector<std::string> warnings_;
  std::vector<std::string> infos_;
  std::vector<std::string> notices_;
  host::Engine engine_;
};
