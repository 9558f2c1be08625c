// Decodes asset files of one kind: when they are needed, or ahead of that in the background.
#pragma once

#include <SDL_thread.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include "host/log.h"

namespace desktop {

std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder);

template <class Asset>
class Decoder {
 public:
  using Path = std::filesystem::path;
  using Decode = std::shared_ptr<Asset> (*)(const Path&);  // Throws when it cannot.

  // `outcome` tells the player what becomes of a file that cannot be decoded.
  Decoder(Decode decode, std::string_view outcome) : decode_(decode), outcome_(outcome) {}

  // What is preloaded is kept until it is released.
  void Preload(const std::vector<Path>& files) {
    bool added = false;
    for (const Path& file : files) {
      const auto [entry, is_new] = jobs_.try_emplace(file);
      if (is_new) entry->second = std::async(std::launch::deferred, decode_, file);
      added |= is_new;
    }
    if (!added) return;  // The workers at hand have every file already.

    std::vector<Job> jobs;
    for (const auto& [file, job] : jobs_) jobs.push_back(job);
    // The old workers stop after the file at hand.
    workers_.clear();
    const std::size_t count = WorkerCount();
    for (std::size_t first = 0; first < count; ++first) {
      workers_.emplace_back([jobs, first, count](const std::stop_token& stop) {
        for (std::size_t i = first; i < jobs.size() && !stop.stop_requested(); i += count) {
          jobs[i].wait();
        }
        // What SDL keeps for a thread, such as its last error, it frees by itself only for its own.
        SDL_TLSCleanup();
      });
    }
  }

  void Release(const Path& file) { jobs_.erase(file); }

  // Null for a missing or malformed file, whose fault is the subject of a notice.
  std::shared_ptr<Asset> Get(const Path& file) {
    try {
      const auto job = jobs_.find(file);
      return job != jobs_.end() ? job->second.get() : decode_(file);
    } catch (const std::exception& error) {
      host::log::Notice(host::LogType::Error, host::log::FileFault::Unreadable, file.string(),
                        "{}; {}", error.what(), outcome_);
      return nullptr;
    }
  }

 private:
  // Whichever thread first waits for a deferred job runs it, so the two need no lock of ours.
  using Job = std::shared_future<std::shared_ptr<Asset>>;

  // A few, so that the first screen is ready about when the window is, and the game stays smooth.
  static std::size_t WorkerCount() {
    constexpr unsigned kMostWorkers = 4;
    return std::clamp(std::thread::hardware_concurrency() / 2, 1U, kMostWorkers);
  }

  Decode decode_;
  std::string_view outcome_;
  std::map<Path, Job> jobs_;
  std::vector<std::jthread> workers_;
};

}  // namespace desktop
