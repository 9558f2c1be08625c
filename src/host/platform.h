// What the game asks of the machine it runs on, beyond pictures and sound.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "host/asset_ref.h"

namespace host {

struct HttpReply {
  std::string text;
  std::string error;  // Empty on success.
};

// A request under way; destroying it abandons it.
class HttpRequest {
 public:
  virtual ~HttpRequest() = default;

  // Never blocks. Call it once a frame until it gives the reply.
  virtual std::optional<HttpReply> Poll() = 0;
};

// As it stands, a machine with a clock and nothing else. The desktop and the tests override it.
class Platform {
 public:
  using Time = std::chrono::system_clock::time_point;

  virtual ~Platform() = default;

  virtual Time Now() const { return std::chrono::system_clock::now(); }
  // How far the local clock is ahead of UTC at that moment.
  virtual std::chrono::seconds UtcOffset(Time moment) const;

  virtual std::unique_ptr<HttpRequest> Get(const std::string& url);
  virtual void OpenUrl(const std::string& /*url*/) {}
  // Starts `program` directly, never through a shell, and does not wait for it.
  virtual void StartProcess(const std::filesystem::path& /*program*/,
                            const std::string& /*argument*/) {}
  virtual float ClipSeconds(const Clip& /*clip*/) { return 0; }
};

Platform& platform();

// For the engine.
void UsePlatform(Platform* platform);

// The date and time that the machine's own clock shows.
std::chrono::local_time<std::chrono::system_clock::duration> LocalNow();

}  // namespace host
