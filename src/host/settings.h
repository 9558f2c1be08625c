// What a run of the game is started with.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "host/per_run.h"

namespace host {

struct Settings {
  std::filesystem::path asset_dir;
  std::filesystem::path data_dir;  // Where the saves go.
  std::uint64_t seed = 0;
  bool debug = false;
  std::string video_url;  // Empty when not set.
  std::string geo_host;   // Likewise.
};

inline const Settings& settings() { return PerRun<Settings>(); }

// share/fenghuo, beside the bin/ that holds the running program.
std::filesystem::path InstalledAssetDir();

}  // namespace host
