// Whole-file text access.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace host::files {

struct Contents {
  std::string text;
  std::error_code error;

  bool missing() const {
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
  }
};

Contents Read(const std::filesystem::path& path);

// Whatever happens meanwhile, the file holds all of its old text or all of the new one.
[[nodiscard]] std::error_code Replace(const std::filesystem::path& path, std::string_view text);

[[nodiscard]] std::error_code Append(const std::filesystem::path& path, std::string_view text);

}  // namespace host::files
