/*
 * Reads, replaces, appends to and moves files, and hands failures back as error codes. A File
 * carries its error from step to step, so callers run a whole sequence and look at the outcome
 * once. Replace fills a draft beside the target and renames it over the target, so the old content
 * stands until the new is complete. Reading takes only regular files within the bound of their
 * Kind, checked on opening and again as the bytes arrive, since a file may grow in between.
 */
#include "host/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "host/text.h"

namespace host::files {
namespace {

// Call it right after the failed call, before anything else can change errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

class RefusalCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "file"; }
  std::string message(int refusal) const override {
    switch (static_cast<Refusal>(refusal)) {
      case Refusal::NotAFile: return "not a regular file";
      case Refusal::TooLarge: return "too large";
      case Refusal::Grown: return "grew too large while it was read";
      case Refusal::DraftInTheWay: return "the name of its draft is taken";
    }
    return "refused";
  }
};

// The reader of a stream that fails as soon as the file proves larger than its bound.
class Bounded {
 public:
  static Stream Open(int descriptor, std::uintmax_t most_bytes,
                     std::shared_ptr<std::uintmax_t> grown_to) {
    auto* cookie = new Bounded(descriptor, most_bytes, std::move(grown_to));
    // On success the stream owns the cookie, and Close deletes it. On failure the cookie goes but
    // the descriptor stays open, still the caller's to close.
    std::FILE* stream = ::fopencookie(cookie, "rb", {Read, nullptr, Seek, Close});
    if (!stream) delete cookie;
    return Stream(stream);
  }

 private:
  Bounded(int descriptor, std::uintmax_t most_bytes, std::shared_ptr<std::uintmax_t> grown_to)
      : descriptor_(descriptor), most_bytes_(most_bytes), grown_to_(std::move(grown_to)) {}

  static ssize_t Read(void* cookie, char* buffer, std::size_t size) {
    auto& file = *static_cast<Bounded*>(cookie);
    const ssize_t count = ::read(file.descriptor_, buffer, size);
    if (count <= 0) return count;
    // With a bound of 100, 8 bytes read from position 96 lead to 104: that number is left for the
    // owner of the stream and the read fails. Ending at exactly 100 is allowed.
    file.position_ += static_cast<std::uintmax_t>(count);
    if (file.position_ <= file.most_bytes_) return count;
    *file.grown_to_ = file.position_;
    errno = EFBIG;
    return -1;
  }

  static int Seek(void* cookie, off64_t* offset, int whence) {
    auto& file = *static_cast<Bounded*>(cookie);
    const off64_t position = ::lseek64(file.descriptor_, *offset, whence);
    if (position < 0) return -1;
    *offset = position;
    // Set rather than added to, so that a reader that rewinds and reads again is not charged twice
    // for the same bytes.
    file.position_ = static_cast<std::uintmax_t>(position);
    return 0;
  }

  static int Close(void* cookie) {
    const auto* file = static_cast<Bounded*>(cookie);
    const int result = ::close(file->descriptor_);
    delete file;
    return result;
  }

  int descriptor_;
  std::uintmax_t most_bytes_;
  std::uintmax_t position_ = 0;
  std::shared_ptr<std::uintmax_t> grown_to_;
};

class File {
 public:
  // The mode matters only when the flags hold O_CREAT, and the process's umask narrows it.
  File(const std::filesystem::path& path, int flags)
      : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {
    if (descriptor_ < 0) error_ = LastError();
  }

  // Refuses anything but a regular file of no more than its kind may hold. Opened without
  // O_NONBLOCK, a pipe with no writer would wait for one, and a read from a device might never end.
  static constexpr int kReading = O_RDONLY | O_NONBLOCK | O_NOCTTY;
  void RefuseUnlessRegular(const Kind& kind) {
    kind_ = kind;
    if (error_) return;
    struct stat status {};
    // Asked of the open descriptor, not of the path, so that the answer is about the very file
    // that will be read.
    if (::fstat(descriptor_, &status) != 0) {
      error_ = LastError();
    } else if (!S_ISREG(status.st_mode)) {
      error_ = Refusal::NotAFile;
    } else {
      size_ = static_cast<std::uintmax_t>(status.st_size);
      if (size_ > kind_.most_bytes) error_ = Refusal::TooLarge;
    }
  }

  ~File() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  // The source is left with -1, so that its destructor does not close the descriptor that moved
  // here.
  File(File&& other) noexcept
      : descriptor_(std::exchange(other.descriptor_, -1)),
        error_(other.error_),
        size_(other.size_),
        kind_(other.kind_) {}
  File& operator=(File&&) = delete;

  // The first failure; every operation after it does nothing.
  std::error_code error() const { return error_; }
  void Fail(std::error_code error) { error_ = error; }
  Outcome outcome() const { return {error_, size_, kind_}; }

  std::string ReadAll() {
    std::string text;
    std::array<char, 16384> buffer;
    while (!error_) {
      const ssize_t count = ::read(descriptor_, buffer.data(), buffer.size());
      if (count == 0) break;
      // An interrupted read counts as 0 bytes here and the loop tries again; the end of the file
      // is the 0 tested above.
      text.append(buffer.data(), Transferred(count));
      // A file that grows while it is read.
      if (text.size() > kind_.most_bytes) {
        error_ = Refusal::Grown;
        size_ = text.size();
      }
    }
    // A caller gets the whole text or none, never the part read before a failure.
    if (error_) text.clear();
    return text;
  }

  void WriteAll(std::string_view text) {
    while (!error_ && !text.empty()) {
      // A write may take less than it was offered: if 4096 of 10000 bytes go out, the next round
      // offers the other 5904.
      text.remove_prefix(Transferred(::write(descriptor_, text.data(), text.size())));
    }
  }

  // As the file that it replaces was made.
  void TakeModeAndOwner(const ModeAndOwner& made) {
    if (error_) return;
    // Unlike the mode given to open, this one is not narrowed by the umask.
    if (::fchmod(descriptor_, made.mode) != 0) error_ = LastError();
    // Only a game run by root meets a save of somebody else; that player must keep it.
    if (made.owner != ::geteuid()) static_cast<void>(::fchown(descriptor_, made.owner, -1));
  }

  void Sync() {
    if (!error_ && ::fsync(descriptor_) != 0) error_ = LastError();
  }

  // Hands the descriptor over to a stream, which closes it.
  Stream TakeStream(std::shared_ptr<std::uintmax_t> grown_to) {
    if (error_) return nullptr;
    Stream stream = Bounded::Open(descriptor_, kind_.most_bytes, std::move(grown_to));
    if (!stream) {
      error_ = LastError();
    } else {
      // The stream closes the descriptor from now on. Closing it here as well could hit another
      // file that has since been given the same number.
      descriptor_ = -1;
    }
    return stream;
  }

 private:
  std::size_t Transferred(ssize_t result) {
    if (result >= 0) return static_cast<std::size_t>(result);
    if (errno != EINTR) error_ = LastError();
    return 0;
  }

  int descriptor_;
  std::error_code error_;
  // As found on opening, until ReadAll sees the file outgrow its bound; then the bytes read up to
  // that point.
  std::uintmax_t size_ = 0;
  Kind kind_{};
};

// Only a new file, never one found at its name, nor where a link found there points.
File NewDraft(const std::filesystem::path& draft) {
  constexpr int kNew = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
  File file(draft, kNew);
  if (file.error() != std::errc::file_exists) return file;
  // Left by an earlier process of the same number, or put there: either way, no file of ours.
  ::unlink(draft.c_str());
  // Tried only once more. If the name is still taken, the refusal of its own tells Replace that
  // the file there is not its draft and must not be deleted.
  File again(draft, kNew);
  if (again.error() == std::errc::file_exists) again.Fail(Refusal::DraftInTheWay);
  return again;
}

// So that the new name survives a power cut. Some network and user-space mounts do not sync a
// directory, and say so as of a file that cannot be synced.
std::error_code SyncDirectory(const std::filesystem::path& dir) {
  const int descriptor = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return LastError();
  // Taken before close, which may change errno.
  std::error_code error = ::fsync(descriptor) == 0 ? std::error_code() : LastError();
  ::close(descriptor);
  if (error == std::errc::invalid_argument || error == std::errc::not_supported) error.clear();
  return error;
}

// Tells a way of moving that the system does not offer here from a move that failed. For instance,
// link reports operation_not_permitted on a file system without hard links.
bool CannotTake(const std::error_code& error) {
  return error == std::errc::invalid_argument || error == std::errc::function_not_supported ||
         error == std::errc::not_supported || error == std::errc::operation_not_permitted;
}

}  // namespace

std::error_code make_error_code(Refusal refusal) {
  // Categories are compared by address, so every code made from a Refusal must refer to this one
  // object.
  static const RefusalCategory kCategory;
  return {static_cast<int>(refusal), kCategory};
}

std::string Outcome::Fault() const {
  constexpr double kBytesPerMegabyte = 1e6;
  const std::string bound =
      Format("the {:g} MB {} may hold", static_cast<double>(kind.most_bytes) / kBytesPerMegabyte,
             kind.name);
  if (error == Refusal::TooLarge) return "larger than " + bound;
  if (error == Refusal::Grown) {
    // "At least", because reading stopped as soon as the bound was passed.
    return Format("grew while it was read to at least {} bytes, past {}", size, bound);
  }
  return error.message();
}

// Links are followed by hand because a rename onto a link replaces the link itself, not the file
// it leads to.
std::filesystem::path Target(std::filesystem::path path) {
  constexpr int kMostLinks = 40;  // As the system follows them.
  for (int link = 0; link < kMostLinks; ++link) {
    std::error_code error;
    const std::filesystem::path next = std::filesystem::read_symlink(path, error);
    // Fails on whatever is not a link, a missing file included, and so ends the chain; the result
    // need not exist.
    if (error) return path;
    // A relative link counts from its own directory: /a/b leading to c/d gives /a/c/d. An absolute
    // one replaces the whole path.
    path = path.parent_path() / next;
  }
  return path;
}

std::string Opened::Fault() const {
  // Growth shows only while the stream is being read, after the outcome was settled, so the shared
  // count is looked at first.
  if (grown()) return Outcome{Refusal::Grown, *grown_to, kind}.Fault();
  return Outcome::Fault();
}

Contents Read(const std::filesystem::path& path, const Kind& kind) {
  File file(path, File::kReading);
  file.RefuseUnlessRegular(kind);
  std::string text = file.ReadAll();
  return {file.outcome(), std::move(text)};
}

Opened Open(const std::filesystem::path& path, const Kind& kind) {
  File file(path, File::kReading);
  file.RefuseUnlessRegular(kind);
  auto grown_to = std::make_shared<std::uintmax_t>(0);
  // Must come before outcome(), since a failure to make the stream is recorded in the file.
  // Bounded and the result share the count, which can therefore still be read once the stream is
  // closed.
  Stream stream = file.TakeStream(grown_to);
  return {file.outcome(), std::move(stream), std::move(grown_to)};
}

namespace {

// "<file>.<pid>.tmp", beside the file that a link leads to: named after the process, so that two
// games on one directory never write into one draft.
std::filesystem::path DraftBeside(const std::filesystem::path& target) {
  return Format("{}.{}.tmp", target.string(), ::getpid());
}

}  // namespace

std::filesystem::path DraftOf(const std::filesystem::path& path) {
  return DraftBeside(Target(path));
}

std::optional<ModeAndOwner> ModeAndOwnerOf(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  // The mask drops the bits for the type of file: 0100644 becomes 0644.
  return ModeAndOwner{status.st_mode & 07777, status.st_uid};
}

std::error_code Replace(const std::filesystem::path& path, std::string_view text,
                        std::error_code* unsynced, std::optional<ModeAndOwner> made_as) {
  const std::filesystem::path target = Target(path);
  const std::filesystem::path draft = DraftBeside(target);
  File file = NewDraft(draft);
  // A file that already stands there decides its own mode and owner; `made_as` serves only when
  // there is none.
  if (const std::optional<ModeAndOwner> standing = ModeAndOwnerOf(target)) made_as = standing;
  if (made_as) file.TakeModeAndOwner(*made_as);
  file.WriteAll(text);
  // The data must be on the disk before the rename is, or a power cut could leave the target's
  // name on an incomplete file.
  file.Sync();

  std::error_code error = file.error();
  if (!error) std::filesystem::rename(draft, target, error);
  if (error) {
    if (error != Refusal::DraftInTheWay) ::unlink(draft.c_str());
    return error;
  }
  // By now the new content is in place, so a failed sync of the directory is told through
  // `unsynced` and does not make the replacement a failure.
  const std::error_code sync = SyncDirectory(target.parent_path());
  if (unsynced) *unsynced = sync;
  return {};
}

void RemoveStaleDrafts(const std::filesystem::path& path) {
  const std::filesystem::path target = Target(path);
  const std::string prefix = target.filename().string() + ".";
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(target.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    constexpr std::string_view kSuffix = ".tmp";
    if (!name.starts_with(prefix) || !name.ends_with(kSuffix)) continue;
    // For save.json, the name save.json.812.tmp leaves 812.
    const std::string digits =
        name.substr(prefix.size(), name.size() - prefix.size() - kSuffix.size());
    const std::optional<std::int64_t> number = ParseDigits(digits);
    // To kill, 0 and negative numbers mean groups of processes, and a number beyond pid_t would
    // not survive the cast.
    if (!number || *number <= 0 || *number > std::numeric_limits<pid_t>::max()) continue;
    // Signal 0 only asks whether the process exists, and EPERM says that it does but belongs to
    // another user. A draft with this process's own number counts as stale, so this must not run
    // during a Replace of the same file.
    const auto process = static_cast<pid_t>(*number);
    // Another game that still writes on the same directory keeps its draft.
    const bool running = process != ::getpid() && (::kill(process, 0) == 0 || errno == EPERM);
    if (!running) ::unlink(entry.path().c_str());
  }
}

std::error_code Append(const std::filesystem::path& path, std::string_view text) {
  // O_APPEND puts each write at the end of the file as it is then, even if another process has
  // added to it. A failure midway leaves the part already written.
  File file(path, O_WRONLY | O_CREAT | O_APPEND);
  file.WriteAll(text);
  return file.error();
}

std::error_code RenameWithoutReplacing(const std::filesystem::path& from,
                                       const std::filesystem::path& to) {
  // The system checks the name and renames in one step, so a file that turns up at `to` in the
  // meantime is not overwritten.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
  return LastError();
}

std::error_code Relink(const std::filesystem::path& from, const std::filesystem::path& to) {
  // link refuses a name that is taken, which is what keeps this from replacing. If only the unlink
  // fails, the file stands under both names and the error is returned.
  if (::link(from.c_str(), to.c_str()) != 0 || ::unlink(from.c_str()) != 0) return LastError();
  return {};
}

std::error_code RenameIfFree(const std::filesystem::path& from, const std::filesystem::path& to) {
  struct stat status {};
  // lstat does not follow links, so a link at `to` counts as taken even if it leads nowhere.
  if (::lstat(to.c_str(), &status) == 0) return std::make_error_code(std::errc::file_exists);
  if (errno != ENOENT) return LastError();
  if (::rename(from.c_str(), to.c_str()) != 0) return LastError();
  return {};
}

std::error_code MoveWithoutReplacing(const std::filesystem::path& from,
                                     const std::filesystem::path& to, std::span<const Move> ways) {
  // The answer when `ways` is empty.
  std::error_code error = std::make_error_code(std::errc::not_supported);
  for (const Move move : ways) {
    error = move(from, to);
    // Success ends the search as well as a real failure, such as a taken name; only a way that is
    // not available here passes on to the next.
    if (!CannotTake(error)) break;
  }
  return error;
}

}  // namespace host::files
