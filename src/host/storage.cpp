#include "host/storage.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <map>
#include <vector>

#include "host/files.h"
#include "host/log.h"
#include "host/per_run.h"
#include "host/settings.h"

namespace host::storage {
namespace {

// A file damaged at every start must not fill the disk.
constexpr std::size_t kMostDamagedCopies = 10;

constexpr std::string_view kNotSavedOver = "defaults used, and nothing is saved over it";

// The damaged files that could not be set aside, and why. Each is the only copy of what it holds.
struct Stuck {
  std::map<std::filesystem::path, std::error_code> files;
};

std::filesystem::path PathOf(std::string_view name) { return settings().data_dir / name; }

// The first damaged copy of a file is "<name>.bad", the next ones "<name>.bad.2", "<name>.bad.3"
// and so on: the higher the number, the newer the copy.
std::filesystem::path DamagedCopy(const std::filesystem::path& file, std::int64_t number) {
  return number == 1 ? Format("{}.bad", file.string()) : Format("{}.bad.{}", file.string(), number);
}

// The numbers of the damaged copies that stand beside `file`, oldest first.
std::vector<std::int64_t> DamagedCopies(const std::filesystem::path& file) {
  const std::string first = file.filename().string() + ".bad";
  const std::string next = first + ".";
  std::vector<std::int64_t> numbers;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    if (name == first) numbers.push_back(1);
    if (!name.starts_with(next)) continue;
    const std::string digits = name.substr(next.size());
    const std::optional<int> number = ParseInt(digits);
    if (number && *number > 1 && std::to_string(*number) == digits) numbers.push_back(*number);
  }
  std::ranges::sort(numbers);
  return numbers;
}

// Removes the oldest copies beyond the bound. Gives the names of those removed, or nothing.
std::string RemoveOldestCopies(const std::filesystem::path& file) {
  std::string removed;
  const std::vector<std::int64_t> numbers = DamagedCopies(file);
  for (std::size_t i = 0; i + kMostDamagedCopies < numbers.size(); ++i) {
    const std::filesystem::path copy = DamagedCopy(file, numbers[i]);
    std::error_code error;
    if (!std::filesystem::remove(copy, error)) continue;
    removed += (removed.empty() ? "" : ", ") + copy.filename().string();
  }
  return removed;
}

// True when the file is set aside. `outcome` tells what the game uses in its place.
bool SetAside(const std::filesystem::path& path, std::string_view damage,
              std::string_view outcome) {
  const std::vector<std::int64_t> numbers = DamagedCopies(path);
  std::int64_t number = numbers.empty() ? 1 : numbers.back() + 1;
  std::error_code error;
  // Another game on the same directory may take a name first.
  while ((error = files::MoveWithoutReplacing(path, DamagedCopy(path, number))) ==
         std::errc::file_exists) {
    ++number;
  }
  const std::filesystem::path aside = DamagedCopy(path, number);
  if (error) {
    PerRun<Stuck>().files[path] = error;
    log::Notice(LogType::Warning, log::FileFault::Damaged, path.string(),
                "damaged ({}), and left as it is, since it cannot be kept as {}: {}; {}", damage,
                aside.filename().string(), error.message(), kNotSavedOver);
    return false;
  }

  std::string what =
      Format("damaged ({}); kept as {}, {}", damage, aside.filename().string(), outcome);
  if (const std::string removed = RemoveOldestCopies(path); !removed.empty()) {
    what += Format("; only the {} newest damaged copies are kept, so the oldest, {}, is removed",
                   kMostDamagedCopies, removed);
  }
  log::Notice(LogType::Warning, log::FileFault::Damaged, path.string(), what);
  return true;
}

// Why no file can be written in `dir`, if that is so.
std::error_code DirectoryFault(const std::filesystem::path& dir) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (!error && ::access(dir.c_str(), W_OK | X_OK) != 0) error = {errno, std::generic_category()};
  return error;
}

struct WriteFault {
  std::error_code error;
  // A file that is refused or damaged is not saved over, and its reading told so already.
  log::FileFault fault = log::FileFault::Unwritable;
};

WriteFault Write(const std::filesystem::path& path, std::string_view text) {
  const files::Contents old = files::Read(path, kMostSaveBytes);
  if (old.error && !old.missing()) return {old.error, log::FileFault::Unreadable};
  const auto& stuck = PerRun<Stuck>().files;
  if (!old.missing() && stuck.contains(path)) return {stuck.at(path), log::FileFault::Damaged};

  const std::error_code error = DirectoryFault(path.parent_path());
  return {error ? error : files::Replace(path, text)};
}

}  // namespace

bool ReadText(std::string_view name, const std::function<Faults(std::string_view)>& parse) {
  const std::filesystem::path path = PathOf(name);
  const files::Contents file = files::Read(path, kMostSaveBytes);
  if (file.missing()) return false;
  if (file.error) {
    log::Notice(LogType::Warning, log::FileFault::Unreadable, path.string(),
                "cannot be read ({}); {}", file.Fault(), kNotSavedOver);
    return false;
  }

  PerRun<Stuck>().files.erase(path);
  Faults faults;
  try {
    faults = parse(file.text);
  } catch (const RecordError& damage) {
    SetAside(path, damage.what(), "defaults used");
    return false;
  }
  if (faults.empty()) return false;
  std::string damage;
  for (const std::string& fault : faults) damage += (damage.empty() ? "" : "; ") + fault;
  return SetAside(path, damage, "what it holds is used");
}

void WriteText(std::string_view name, std::string_view text) {
  const std::filesystem::path path = PathOf(name);
  const auto [error, fault] = Write(path, text);
  if (!error) return;
  // One line for the directory says it for every file in it.
  const std::error_code directory =
      fault == log::FileFault::Unwritable ? DirectoryFault(path.parent_path()) : std::error_code();
  if (directory) {
    log::Notice(LogType::Warning, fault, path.parent_path().string(),
                "cannot be written to ({}); {} is not saved, nor is any other save",
                directory.message(), path.filename().string());
  } else {
    log::Notice(LogType::Warning, fault, path.string(), "not saved: {}", error.message());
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
