// Waiting for what happens outside the game's own clock: in a server, a window or another process.
#pragma once

#include <chrono>
#include <thread>

// Tries the condition again and again; false when it has still not held after a generous while.
template <class Condition>
[[nodiscard]] bool Eventually(Condition condition,
                              std::chrono::seconds patience = std::chrono::minutes(1)) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}
