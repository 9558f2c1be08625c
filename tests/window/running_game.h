// The real program in a window, played with the mouse.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "host/math.h"
#include "window/process.h"

class RunningGame : public Process {
 public:
  // Returns once the first picture is in the window. It runs with --verbose.
  RunningGame(const std::filesystem::path& data_dir, std::vector<std::string> options = {});
  ~RunningGame();  // Fails the test if the game has logged an error, or told one of a file.

  // A line that holds `text` does not fail the test.
  void Expect(std::string text) { expected_.push_back(std::move(text)); }

  void Resize(glm::ivec2 size) const;

  // As a window manager does for the button in the title bar.
  void CloseWindow() const;

  // Points are in logical screen units.
  void Click(host::Vec2 point) const;

  // A click that comes while a panel slides or an intro plays is lost, so like a player, these
  // repeat their clicks until they have worked.
  [[nodiscard]] bool Insist(const std::vector<host::Vec2>& clicks,
                            const std::function<bool()>& has_worked) const;
  [[nodiscard]] bool ClickUntilHeard(const std::vector<host::Vec2>& clicks,
                                     std::string_view clip) const;

 private:
  std::string window_;
  std::vector<std::string> expected_;
};
