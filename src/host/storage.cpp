#include "host/storage.h"

#include <map>

#include "host/files.h"
#include "host/log.h"
#include "host/per_run.h"
#include "host/settings.h"

namespace host::storage {
namespace {

// The damaged files that could not be set aside, and why. Each is the only copy of what it holds.
struct Stuck {
  std::map<std::filesystem::path, std::error_code> files;
};

std::filesystem::path PathOf(std::string_view name) { return settings().data_dir / name; }

std::error_code Write(const std::filesystem::path& path, std::string_view text) {
  const files::Contents old = files::Read(path);
  if (old.error && !old.missing()) return old.error;
  const auto& stuck = PerRun<Stuck>().files;
  if (!old.missing() && stuck.contains(path)) return stuck.at(path);

  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  return error ? error : files::Replace(path, text);
}

void SetAside(const std::filesystem::path& path, std::string_view damage) {
  const std::string aside = path.string() + ".bad";
  std::error_code error;
  std::filesystem::rename(path, aside, error);
  if (!error) {
    log::Warning("{} is damaged ({}); it is kept as {}", path.string(), damage, aside);
    return;
  }
  PerRun<Stuck>().files[path] = error;
  log::Warning("{} is damaged ({}) and is left alone, since it cannot be kept as {}: {}",
               path.string(), damage, aside, error.message());
}

}  // namespace

void ReadText(std::string_view name, const std::function<void(std::string_view)>& parse) {
  const std::filesystem::path path = PathOf(name);
  const files::Contents file = files::Read(path);
  if (file.error) return;

  PerRun<Stuck>().files.erase(path);
  try {
    parse(file.text);
  } catch (const RecordError& damage) {
    SetAside(path, damage.what());
  }
}

void WriteText(std::string_view name, std::string_view text) {
  const std::filesystem::path path = PathOf(name);
  if (const std::error_code error = Write(path, text)) {
    log::Warning("cannot save {}: {}", path.string(), error.message());
  }
}

bool Exists(std::string_view name) {
  std::error_code ignored;
  return std::filesystem::exists(PathOf(name), ignored);
}

void Delete(std::string_view name) {
  std::error_code ignored;
  std::filesystem::remove(PathOf(name), ignored);
}

}  // namespace host::storage
