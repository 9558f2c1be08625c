#include "system_calls.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <utility>

namespace system_calls {
namespace {

std::mutex mutex;
std::optional<Refusals> watched;  // While a Watch stands.
std::vector<std::string> calls;

// Records the call and tells whether it is to be refused.
bool Refused(std::string call, bool Refusals::*refusal) {
  const std::scoped_lock lock(mutex);
  if (!watched) return false;
  const bool refused = refusal && (*watched).*refusal;
  calls.push_back(std::move(call) + (refused ? " refused" : ""));
  return refused;
}

template <class Function>
Function* Real(const char* name) {
  return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

Watch::Watch(Refusals refusals) {
  const std::scoped_lock lock(mutex);
  watched = refusals;
  calls.clear();
}

Watch::~Watch() {
  const std::scoped_lock lock(mutex);
  watched.reset();
}

std::vector<std::string> Watch::Take() {
  const std::scoped_lock lock(mutex);
  return std::exchange(calls, {});
}

}  // namespace system_calls

extern "C" int fsync(int descriptor) {
  std::error_code error;
  const auto file =
      std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error);
  system_calls::Refused("fsync " + file.string(), nullptr);
  static auto* const real = system_calls::Real<int(int)>("fsync");
  return real(descriptor);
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
