#include "host/storage.h"

#include "host/files.h"
#include "host/log.h"
#include "host/settings.h"

namespace host::storage {
namespace {

std::filesystem::path PathOf(std::string_view name) { return settings().data_dir / name; }

std::error_code Write(const std::filesystem::path& path, std::string_view text) {
  const files::Contents old = files::Read(path);
  if (old.error && !old.missing()) return old.error;

  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  return error ? error : files::Replace(path, text);
}

}  // namespace

void ReadText(std::string_view name, const std::function<void(std::string_view)>& parse) {
  const std::filesystem::path path = PathOf(name);
  const files::Contents file = files::Read(path);
  if (file.error) return;

  try {
    parse(file.text);
  } catch (const RecordError& damage) {
    const std::string aside = path.string() + ".bad";
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    log::Warning("{} is damaged ({}); keeping it as {}: {}", path.string(), damage.what(), aside,
                 error ? error.message() : "done");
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
