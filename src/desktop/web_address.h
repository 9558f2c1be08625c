// Checks on addresses that come from outside.
#pragma once

#include <string>

namespace desktop {

// A well-formed http or https URL.
bool IsWebAddress(const std::string& text);

// "example.org", "127.0.0.1:8443" or "[::1]:8443", with no scheme, user or path.
bool IsHostAndPort(const std::string& text);

}  // namespace desktop
