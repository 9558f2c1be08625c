// An X server of the test's own, which the test and the programs that it starts then use.
#pragma once

#include <cstdlib>
#include <stdexcept>

#include "support/real_time.h"
#include "window/process.h"

class VirtualDisplay {
 public:
  VirtualDisplay() {
    // Once it is ready, the server prints the number that it has found free.
    std::string output;
    const auto is_ready = [&] { return (output = server_.Output()).ends_with('\n'); };
    if (!Eventually(is_ready)) throw std::runtime_error("Xvfb did not start");

    setenv("DISPLAY", host::Format(":{}", std::stoi(output)).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

 private:
  Process server_{
      {"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 1400x1000x24 -noreset 2>/dev/null"}};
};
