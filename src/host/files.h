// Whole-file text access.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace host::files {

// Why a file is not read, beyond the reasons of the system.
enum class Refusal { NotAFile = 1, TooLarge, Grown, DraftInTheWay };
std::error_code make_error_code(Refusal refusal);

}  // namespace host::files

template <>
struct std::is_error_code_enum<host::files::Refusal> : std::true_type {};

namespace host::files {

// A kind of file that the game reads, and the most bytes that one may hold: far above the largest
// of its kind that the game comes with, so that only a file that is not what it claims is refused.
struct Kind {
  std::string_view name;  // As the player reads it: "a save".
  std::uintmax_t most_bytes;
};

constexpr Kind kTable{"a table or skeleton", 1'000'000};
constexpr Kind kLevelSource{"the level source", 1'000'000};
constexpr Kind kSave{"a save", 2'000'000};
constexpr Kind kPicture{"a picture", 32'000'000};  // Seven times the largest one.
constexpr Kind kFont{"a type face", 40'000'000};   // Twice the largest Chinese face.
constexpr Kind kMusic{"a piece of music", 16'000'000};
constexpr Kind kEffect{"a sound effect", 2'000'000};  // Decoded whole, so kept small.

struct Outcome {
  std::error_code error;
  // Of a regular file: as it was opened, whether it was read or not; or, of one that grew past its
  // bound while it was read, the bytes read by then.
  std::uintmax_t size = 0;
  Kind kind;

  bool missing() const {
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
  }
  // The error in words; for a file refused as too large, with the bound of its kind.
  std::string Fault() const;
};

struct Contents : Outcome {
  std::string text;
};

// Reads a regular file that holds no more than its kind may. Anything else, a pipe, a device or a
// directory, is refused without a wait, and so is a larger file, unread, or one that grows past
// the bound while it is read.
Contents Read(const std::filesystem::path& path, const Kind& kind);

struct CloseStream {
  void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using Stream = std::unique_ptr<std::FILE, CloseStream>;

struct Opened : Outcome {
  Stream stream;  // Null when the file is refused or cannot be opened.
  // Once the stream finds the file grown past its bound, where its reads fail, the bytes read by
  // then; 0 before.
  std::shared_ptr<const std::uintmax_t> grown_to;

  bool grown() const { return grown_to && *grown_to != 0; }
  // As Outcome's, and also for a file that has grown since it was opened.
  std::string Fault() const;
  // Why a reader made nothing of the stream: the file grew past its bound, or else `reason`.
  std::string FaultOr(std::string_view reason) const {
    return grown() ? Fault() : std::string(reason);
  }
};

// The same file as Read would take, open for a reader of its own. The stream reads no further than
// the bound either.
Opened Open(const std::filesystem::path& path, const Kind& kind);

// Where the text of `path` lives: the end of its chain of links, or `path` itself.
std::filesystem::path Target(std::filesystem::path path);

// Who may read and write a file, and whose it is.
struct ModeAndOwner {
  mode_t mode = 0;
  uid_t owner = 0;
};

// Of the file where the text of `path` lives, if one stands there.
std::optional<ModeAndOwner> ModeAndOwnerOf(const std::filesystem::path& path);

// Whatever happens meanwhile, the file holds all of its old text or all of the new one. A link is
// followed, so that its target takes the text, and the file keeps its mode and its owner; where
// none stands, it is made with `made_as`, if given, as of a file that it takes the place of. An
// error is of a file that keeps its old text. Once the new text is in place, a directory that
// cannot be synced leaves it unsure to outlive a power cut: that is no error, and is given in
// `unsynced` where one is passed. A mount that does not sync directories at all is no such fault.
[[nodiscard]] std::error_code Replace(const std::filesystem::path& path, std::string_view text,
                                      std::error_code* unsynced = nullptr,
                                      std::optional<ModeAndOwner> made_as = std::nullopt);

// Where this process writes the new text of `path` before it takes the file's place. What stands
// there and cannot be removed, such as a folder, fails a Replace with DraftInTheWay.
std::filesystem::path DraftOf(const std::filesystem::path& path);

// Removes the drafts of `path` that a process which no longer runs has left behind, killed while
// it replaced the file. This process's own count as such, so call it before any Replace of it.
void RemoveStaleDrafts(const std::filesystem::path& path);

[[nodiscard]] std::error_code Append(const std::filesystem::path& path, std::string_view text);

// Ways to give the file `from` the name `to` that fail with file_exists where that name is taken,
// so that a file at `to` is never replaced.
using Move = std::error_code (*)(const std::filesystem::path& from,
                                 const std::filesystem::path& to);
std::error_code RenameWithoutReplacing(const std::filesystem::path& from,
                                       const std::filesystem::path& to);
// By a second name, then the first one taken away.
std::error_code Relink(const std::filesystem::path& from, const std::filesystem::path& to);
// A plain rename once no file is found at `to`: the way of last resort, as a file may come
// between the look and the rename.
std::error_code RenameIfFree(const std::filesystem::path& from, const std::filesystem::path& to);

// Best first; each next one serves a file system that cannot take the one before.
inline constexpr Move kWaysToMove[] = {RenameWithoutReplacing, Relink, RenameIfFree};

// Takes the first of the `ways` that the file system can carry out.
[[nodiscard]] std::error_code MoveWithoutReplacing(const std::filesystem::path& from,
                                                   const std::filesystem::path& to,
                                                   std::span<const Move> ways = kWaysToMove);

}  // namespace host::files
