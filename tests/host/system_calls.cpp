/*
 * Defines fsync, access, renameat2, link, fstat and unlink for the program it is linked into, so
 * that calls to them arrive here first. Each checks the refusals of the standing Watch under one
 * mutex, then either fails with an errno or goes on to the real function; fstat alters its result
 * instead. With no Watch standing they simply pass the call on.
 */
#include "system_calls.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <utility>

namespace system_calls {
namespace {

std::mutex mutex;
std::condition_variable released;
std::optional<Refusals> watched;  // While a Watch stands.
std::vector<std::string> calls;

// Records the call and tells whether it is to be refused.
bool Refused(std::string call, bool Refusals::*refusal) {
  // The mutex is not recursive, so a caller must not hold it here or in Is.
  const std::scoped_lock lock(mutex);
  if (!watched) return false;
  // A null refusal records the call without ever refusing it, as fsync does.
  const bool refused = refusal && (*watched).*refusal;
  calls.push_back(std::move(call) + (refused ? " refused" : ""));
  return refused;
}

template <class Function>
Function* Real(const char* name) {
  // RTLD_NEXT searches the objects after this one; a plain lookup could find the wrapper again and
  // recurse without end.
  return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

// Whether `file` is the one that a refusal names; with no file, whether it names one.
bool Is(std::filesystem::path Refusals::*refusal, const std::filesystem::path& file) {
  const std::scoped_lock lock(mutex);
  // An empty path in the refusals means that nothing is refused.
  if (!watched || ((*watched).*refusal).empty()) return false;
  return file.empty() || file == (*watched).*refusal;
}

}  // namespace

Watch::Watch(Refusals refusals) {
  const std::scoped_lock lock(mutex);
  watched = refusals;
  calls.clear();
}

Watch::~Watch() {
  const std::scoped_lock lock(mutex);
  // Resetting comes before the wake-up, since a waiting fsync checks `watched` again and then goes
  // on.
  watched.reset();
  released.notify_all();
}

void Watch::Release() {
  const std::scoped_lock lock(mutex);
  if (watched) watched->held_syncs = false;
  released.notify_all();
}

std::vector<std::string> Watch::Take() {
  const std::scoped_lock lock(mutex);
  return std::exchange(calls, {});
}

}  // namespace system_calls

extern "C" int fsync(int descriptor) {
  std::error_code error;
  // /proc/self/fd links each descriptor to its file. If the link can't be read, the path is empty
  // and the record is just "fsync ".
  const auto file =
      std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error);
  system_calls::Refused("fsync " + file.string(), nullptr);
  struct stat status {};
  // This reaches the fstat below, which may lock the mutex through Is, so it must run before the
  // lock is taken.
  const bool directory = ::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
  {
    using namespace system_calls;
    std::unique_lock lock(mutex);
    if (directory && watched && watched->directory_sync != 0) {
      errno = watched->directory_sync;
      return -1;
    }
    // Waiting gives up the mutex, so Release and other calls can get in. The block then ends
    // before the real sync, which runs unlocked.
    released.wait(lock, [&] { return directory || !watched || !watched->held_syncs; });
  }
  static auto* const real = system_calls::Real<int(int)>("fsync");
  return real(descriptor);
}

extern "C" int access(const char* path, int mode) noexcept {
  {
    using namespace system_calls;
    const std::scoped_lock lock(mutex);
    // Paths are compared as written, without resolving links or a trailing slash.
    if ((mode & W_OK) != 0 && watched && !watched->unwritable.empty() &&
        std::filesystem::path(path) == watched->unwritable) {
      errno = EACCES;
      return -1;
    }
  }
  static auto* const real = system_calls::Real<int(const char*, int)>("access");
  return real(path, mode);
}

extern "C" int renameat2(int from_dir, const char* from, int to_dir, const char* to,
                         unsigned flags) noexcept {
  if (system_calls::Refused("renameat2", &system_calls::Refusals::rename_flags)) {
    errno = EINVAL;
    return -1;
  }
  static auto* const real =
      system_calls::Real<int(int, const char*, int, const char*, unsigned)>("renameat2");
  return real(from_dir, from, to_dir, to, flags);
}

extern "C" int link(const char* from, const char* to) noexcept {
  if (system_calls::Refused("link", &system_calls::Refusals::hard_links)) {
    errno = EPERM;
    return -1;
  }
  static auto* const real = system_calls::Real<int(const char*, const char*)>("link");
  return real(from, to);
}

extern "C" int fstat(int descriptor, struct stat* status) noexcept {
  static auto* const real = system_calls::Real<int(int, struct stat*)>("fstat");
  const int result = real(descriptor, status);
  constexpr auto kSizeless = &system_calls::Refusals::sizeless;
  // Asking with no file first spares the link lookup when no sizeless file is set.
  if (result != 0 || !S_ISREG(status->st_mode) || !system_calls::Is(kSizeless, {})) return result;
  std::error_code error;
  const auto file =
      std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error);
  // The path compared is the link's target, so `sizeless` has to be absolute and free of symbolic
  // links.
  if (system_calls::Is(kSizeless, file)) status->st_size = 0;
  return result;
}

extern "C" int unlink(const char* path) noexcept {
  if (system_calls::Is(&system_calls::Refusals::kept, path)) {
    errno = EPERM;
    return -1;
  }
  static auto* const real = system_calls::Real<int(const char*)>("unlink");
  return real(path);
}
