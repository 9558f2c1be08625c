// The network, the browser and other programs, as a desktop machine offers them.
#pragma once

#include <utility>

#include "desktop/https.h"
#include "host/platform.h"

namespace desktop {

// Failures go to the running engine's log.
class Platform final : public host::Platform {
 public:
  explicit Platform(HttpsRules rules = {}) : rules_(std::move(rules)) {}

  std::unique_ptr<host::HttpRequest> Get(const std::string& url) override;
  void OpenUrl(const std::string& url) override;  // Only http and https.
  void StartProcess(const std::filesystem::path& program, const std::string& argument) override;
  float ClipSeconds(const host::Clip& clip) override;  // Needs no audio device.

 private:
  HttpsRules rules_;
};

}  // namespace desktop
