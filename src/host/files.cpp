#include "host/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "host/text.h"

namespace host::files {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

class RefusalCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "file"; }
  std::string message(int refusal) const override {
    switch (static_cast<Refusal>(refusal)) {
      case Refusal::NotAFile: return "not a regular file";
      case Refusal::TooLarge: return "too large";
    }
    return "refused";
  }
};

class File {
 public:
  File(const std::filesystem::path& path, int flags)
      : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {
    if (descriptor_ < 0) error_ = LastError();
  }

  // Refuses anything but a regular file of at most `most_bytes`. Opened without O_NONBLOCK, a pipe
  // with no writer would wait for one, and a read from a device might never end.
  static constexpr int kReading = O_RDONLY | O_NONBLOCK | O_NOCTTY;
  void RefuseUnlessRegular(std::uintmax_t most_bytes) {
    if (error_) return;
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0) {
      error_ = LastError();
    } else if (!S_ISREG(status.st_mode)) {
      error_ = Refusal::NotAFile;
    } else {
      size_ = static_cast<std::uintmax_t>(status.st_size);
      most_bytes_ = most_bytes;
      if (size_ > most_bytes_) error_ = Refusal::TooLarge;
    }
  }

  ~File() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  // The first failure; every operation after it does nothing.
  std::error_code error() const { return error_; }
  Outcome outcome() const { return {error_, size_}; }

  std::string ReadAll() {
    std::string text;
    std::array<char, 16384> buffer;
    while (!error_) {
      const ssize_t count = ::read(descriptor_, buffer.data(), buffer.size());
      if (count == 0) break;
      text.append(buffer.data(), Transferred(count));
      // A file that grows while it is read.
      if (text.size() > most_bytes_) error_ = Refusal::TooLarge;
    }
    if (error_) text.clear();
    size_ = std::max<std::uintmax_t>(size_, text.size());
    return text;
  }

  void WriteAll(std::string_view text) {
    while (!error_ && !text.empty()) {
      text.remove_prefix(Transferred(::write(descriptor_, text.data(), text.size())));
    }
  }

  void Sync() {
    if (!error_ && ::fsync(descriptor_) != 0) error_ = LastError();
  }

  // Hands the descriptor over to a stream, which closes it.
  Stream TakeStream() {
    if (error_) return nullptr;
    Stream stream(::fdopen(descriptor_, "rb"));
    if (!stream) {
      error_ = LastError();
    } else {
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
  std::uintmax_t size_ = 0;
  std::uintmax_t most_bytes_ = kMostBytes;
};

}  // namespace

std::error_code make_error_code(Refusal refusal) {
  static const RefusalCategory kCategory;
  return {static_cast<int>(refusal), kCategory};
}

std::string Outcome::Fault() const {
  constexpr double kBytesPerMegabyte = 1e6;
  if (error != Refusal::TooLarge) return error.message();
  return Format("too large: {:.1f} MB", static_cast<double>(size) / kBytesPerMegabyte);
}

Contents Read(const std::filesystem::path& path, std::uintmax_t most_bytes) {
  File file(path, File::kReading);
  file.RefuseUnlessRegular(most_bytes);
  std::string text = file.ReadAll();
  return {file.outcome(), std::move(text)};
}

Opened Open(const std::filesystem::path& path, std::uintmax_t most_bytes) {
  File file(path, File::kReading);
  file.RefuseUnlessRegular(most_bytes);
  Stream stream = file.TakeStream();
  return {file.outcome(), std::move(stream)};
}

std::error_code Replace(const std::filesystem::path& path, std::string_view text) {
  // Named after the process, so that two games on one directory never write into one draft.
  const std::filesystem::path draft = Format("{}.{}.tmp", path.string(), ::getpid());
  File file(draft, O_WRONLY | O_CREAT | O_TRUNC);
  file.WriteAll(text);
  file.Sync();

  std::error_code error = file.error();
  if (!error) std::filesystem::rename(draft, path, error);
  if (error) ::unlink(draft.c_str());
  return error;
}

std::error_code Append(const std::filesystem::path& path, std::string_view text) {
  File file(path, O_WRONLY | O_CREAT | O_APPEND);
  file.WriteAll(text);
  return file.error();
}

std::error_code MoveWithoutReplacing(const std::filesystem::path& from,
                                     const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
  const std::error_code error = LastError();
  const bool unsupported = error == std::errc::invalid_argument ||
                           error == std::errc::function_not_supported ||
                           error == std::errc::not_supported;
  return unsupported ? Relink(from, to) : error;
}

std::error_code Relink(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::link(from.c_str(), to.c_str()) != 0 || ::unlink(from.c_str()) != 0) return LastError();
  return {};
}

}  // namespace host::files
