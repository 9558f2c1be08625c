/*
 * Provides the fallback machine, whose requests all fail, and lets UsePlatform put another in its
 * place for the current run.
 */
#include "host/platform.h"

#include <ctime>

#include "host/per_run.h"

namespace host {
namespace {

struct Platforms {
  Platform bare;
  // Borrowed, so it must outlive its use here; null brings back `bare`.
  Platform* given = nullptr;
};

class Offline final : public HttpRequest {
 public:
  std::optional<HttpReply> Poll() override { return HttpReply{"", "no network"}; }
};

}  // namespace

std::chrono::seconds Platform::UtcOffset(Time moment) const {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
  std::tm local{};
  // Applies the zone's rules for `moment` itself, so a summer date may have another offset than a
  // winter one.
  localtime_r(&seconds, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

std::unique_ptr<HttpRequest> Platform::Get(const std::string& /*url*/) {
  return std::make_unique<Offline>();
}

Platform& platform() {
  Platforms& platforms = PerRun<Platforms>();
  return platforms.given ? *platforms.given : platforms.bare;
}

void UsePlatform(Platform* platform) { PerRun<Platforms>().given = platform; }

std::chrono::local_time<std::chrono::system_clock::duration> LocalNow() {
  const Platform::Time now = platform().Now();
  // One reading of the clock serves both terms. An offset of 3600 seconds turns 12:00 UTC into
  // 13:00.
  return std::chrono::local_seconds(platform().UtcOffset(now)) + now.time_since_epoch();
}

}  // namespace host
