// Decodes asset files of one kind, ahead of time and in the background where it is asked to.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "desktop/terminal.h"

namespace desktop {

// The files below `folder` that have the extension and are no larger than `most_bytes`.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder,
                                              std::string_view extension,
                                              std::uintmax_t most_bytes);

template <class Asset>
class Decoder {
 public:
  using Path = std::filesystem::path;
  using Decode = std::shared_ptr<Asset> (*)(const Path&);  // Throws when it cannot.

  explicit Decoder(Decode decode) : decode_(decode) {}

  // What has been preloaded is kept, so that no frame has to wait for it.
  void Preload(std::vector<Path> files) {
    worker_ = std::jthread([this, files = std::move(files)](const std::stop_token& stop) {
      for (const Path& file : files) {
        if (stop.stop_requested()) return;
        std::string ignored;  // A faulty file is reported when it is needed.
        const std::shared_ptr<Asset> asset = FindOrDecode(file, ignored);
        const std::scoped_lock lock(mutex_);
        preloaded_[file] = asset;
      }
    });
  }

  // Null for a missing or malformed file, which is reported once.
  std::shared_ptr<Asset> Get(const Path& file) {
    if (faulty_.contains(file)) return nullptr;

    std::string fault;
    std::shared_ptr<Asset> asset = FindOrDecode(file, fault);
    if (!asset) {
      faulty_.insert(file);
      Report(host::Format("{}: {}", file.string(), fault));
    }
    return asset;
  }

 private:
  std::shared_ptr<Asset> FindOrDecode(const Path& file, std::string& fault) {
    {
      const std::scoped_lock lock(mutex_);
      const auto found = preloaded_.find(file);
      if (found != preloaded_.end() && found->second) return found->second;
    }
    try {
      return decode_(file);
    } catch (const std::exception& error) {
      std::error_code ignored;
      fault = std::filesystem::exists(file, ignored) ? error.what() : "no such file";
      return nullptr;
    }
  }

  Decode decode_;
  std::set<Path> faulty_;
  std::mutex mutex_;  // Guards `preloaded_`.
  std::map<Path, std::shared_ptr<Asset>> preloaded_;
  std::jthread worker_;
};

}  // namespace desktop
