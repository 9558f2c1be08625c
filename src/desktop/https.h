// HTTPS requests that the frame loop polls.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "host/platform.h"

namespace desktop {

struct HttpsRules {
  std::chrono::milliseconds time_limit = std::chrono::seconds(10);
  std::size_t largest_reply = 65536;  // In bytes.
  std::filesystem::path authorities;  // Certificates to trust; the system's own when empty.
};

// Any other scheme, a redirection and an error status all fail the request.
std::unique_ptr<host::HttpRequest> HttpsGet(const std::string& url, const HttpsRules& rules);

}  // namespace desktop
