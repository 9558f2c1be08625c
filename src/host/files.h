// Whole-file text access.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

namespace host::files {

// Why a file is not read, beyond the reasons of the system.
enum class Refusal { NotAFile = 1, TooLarge };
std::error_code make_error_code(Refusal refusal);

}  // namespace host::files

template <>
struct std::is_error_code_enum<host::files::Refusal> : std::true_type {};

namespace host::files {

// More than any file of the game holds. Each kind of file has a smaller bound of its own.
constexpr std::uintmax_t kMostBytes = 64'000'000;

struct Outcome {
  std::error_code error;
  std::uintmax_t size = 0;  // Of a regular file, whether it was read or not.

  bool missing() const {
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
  }
  // The error in words; for a file refused as too large, with its size.
  std::string Fault() const;
};

struct Contents : Outcome {
  std::string text;
};

// Reads a regular file of at most `most_bytes`. Anything else, a pipe, a device or a directory,
// is refused without a wait, and so is a larger file, unread.
Contents Read(const std::filesystem::path& path, std::uintmax_t most_bytes = kMostBytes);

struct CloseStream {
  void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using Stream = std::unique_ptr<std::FILE, CloseStream>;

struct Opened : Outcome {
  Stream stream;  // Null when the file is refused or cannot be opened.
};

// The same file as Read would take, open for a reader of its own.
Opened Open(const std::filesystem::path& path, std::uintmax_t most_bytes);

// Whatever happens meanwhile, the file holds all of its old text or all of the new one.
[[nodiscard]] std::error_code Replace(const std::filesystem::path& path, std::string_view text);

[[nodiscard]] std::error_code Append(const std::filesystem::path& path, std::string_view text);

// Gives the file `from` the name `to`, or fails with file_exists where that name is taken: a file
// at `to` is never replaced.
[[nodiscard]] std::error_code MoveWithoutReplacing(const std::filesystem::path& from,
                                                   const std::filesystem::path& to);

// The same by a second name, then the first one taken away: the way for a file system that cannot
// move without replacing.
[[nodiscard]] std::error_code Relink(const std::filesystem::path& from,
                                     const std::filesystem::path& to);

}  // namespace host::files
