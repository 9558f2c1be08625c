#include "host/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "host/text.h"

namespace host::files {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

class File {
 public:
  File(const std::filesystem::path& path, int flags)
      : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {
    if (descriptor_ < 0) error_ = LastError();
  }
  ~File() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  // The first failure; every operation after it does nothing.
  std::error_code error() const { return error_; }

  std::string ReadAll() {
    std::string text;
    std::array<char, 16384> buffer;
    while (!error_) {
      const ssize_t count = ::read(descriptor_, buffer.data(), buffer.size());
      if (count == 0) break;
      text.append(buffer.data(), Transferred(count));
    }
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

 private:
  std::size_t Transferred(ssize_t result) {
    if (result >= 0) return static_cast<std::size_t>(result);
    if (errno != EINTR) error_ = LastError();
    return 0;
  }

  int descriptor_;
  std::error_code error_;
};

}  // namespace

Contents Read(const std::filesystem::path& path) {
  File file(path, O_RDONLY);
  std::string text = file.ReadAll();
  return {std::move(text), file.error()};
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

}  // namespace host::files
