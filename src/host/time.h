// The game clock. All seconds are scaled by the global time scale.
#pragma once

#include <cstdint>

#include "host/per_run.h"

namespace host::time {

struct Clock {
  float scale = 1;
  float delta = 0;
  double now = 0;
  std::int64_t frame = 0;
};

inline float Delta() { return PerRun<Clock>().delta; }
inline double Now() { return PerRun<Clock>().now; }
inline std::int64_t Frame() { return PerRun<Clock>().frame; }
inline float Scale() { return PerRun<Clock>().scale; }

// Takes effect with the next frame.
inline void SetScale(float scale) { PerRun<Clock>().scale = scale; }

}  // namespace host::time
