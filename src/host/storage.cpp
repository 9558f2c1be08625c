#include "host/storage.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <limits>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "host/files.h"
#include "host/log.h"
#include "host/per_run.h"
#include "host/settings.h"

namespace host::storage {
namespace {

// A file damaged at every start must not fill the disk.
constexpr std::size_t kMostDamagedCopies = 10;

constexpr std::string_view kNotSavedOver = "and nothing is saved over it";

// The damaged files that could not be set aside, and why. Each is the only copy of what it holds.
struct Stuck {
  std::map<std::filesystem::path, std::error_code> files;
};

// The files met in this run, whose stale drafts are gone.
struct Met {
  std::set<std::filesystem::path> files;
};

// The files set aside in this run, and how each was made, as the new file in its place is to be.
struct SetAsideAs {
  std::map<std::filesystem::path, files::ModeAndOwner> files;
};

// Writes the files in the background, one after another. Of two texts that wait for one file, the
// newer takes the place of the older.
class Writer {
 public:
  struct Failure {
    std::filesystem::path path;
    std::error_code error;
    // The file holds its new text, but its directory could not be synced.
    bool landed = false;
  };

  Writer() = default;
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;
  ~Writer() { static_cast<void>(Wait()); }

  // What the file is to hold once its turn comes, if it waits or is being written.
  std::optional<std::string> Coming(const std::filesystem::path& path) const {
    const std::scoped_lock lock(mutex_);
    if (const auto waiting = waiting_.find(path); waiting != waiting_.end()) {
      return waiting->second.text;
    }
    if (writing_ && writing_->path == path) return writing_->text;
    return std::nullopt;
  }

  // `made_as`: how the file is made if none stands at its name by then.
  void Queue(const std::filesystem::path& path, std::string_view text,
             std::optional<files::ModeAndOwner> made_as) {
    const std::scoped_lock lock(mutex_);
    waiting_.insert_or_assign(path, Waiting{std::string(text), made_as});
    if (std::exchange(working_, true)) return;
    // A thread only while there is work, so that a process between writes can fork.
    std::thread([this] { Work(); }).detach();
  }

  // The failures since the last call.
  std::vector<Failure> TakeFailures() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(failures_, {});
  }

  // Until every text is written; gives the failures since the last call.
  std::vector<Failure> Wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !working_; });
    return std::exchange(failures_, {});
  }

 private:
  struct Waiting {
    std::string text;
    std::optional<files::ModeAndOwner> made_as;
  };
  struct Text {
    std::filesystem::path path;
    std::string text;
    std::optional<files::ModeAndOwner> made_as;
  };

  void Work() {
    std::unique_lock lock(mutex_);
    while (!waiting_.empty()) {
      auto next = waiting_.extract(waiting_.begin());
      writing_ = Text{next.key(), std::move(next.mapped().text), next.mapped().made_as};
      // Only this thread changes it, and only while it holds the lock.
      const Text& text = *writing_;
      lock.unlock();
      std::error_code unsynced;
      const std::error_code error = files::Replace(text.path, text.text, &unsynced, text.made_as);
      lock.lock();
      if (error) failures_.push_back({text.path, error});
      if (unsynced) failures_.push_back({text.path, unsynced, true});
      writing_.reset();
    }
    working_ = false;
    idle_.notify_all();
  }

  mutable std::mutex mutex_;
  std::condition_variable idle_;
  std::map<std::filesystem::path, Waiting> waiting_;
  std::optional<Text> writing_;
  bool working_ = false;
  std::vector<Failure> failures_;
};

std::filesystem::path PathOf(std::string_view name) { return settings().data_dir / name; }

// The first time in a run that the game meets a file, it clears away what earlier runs left.
std::filesystem::path Meet(std::string_view name) {
  std::filesystem::path path = PathOf(name);
  if (PerRun<Met>().files.insert(path).second) files::RemoveStaleDrafts(path);
  return path;
}

// The first damaged copy of a file is "<name>.bad", the next ones "<name>.bad.2", "<name>.bad.3"
// and so on: the higher the number, the newer the copy.
std::filesystem::path DamagedCopy(const std::filesystem::path& file, std::int64_t number) {
  return number == 1 ? Format("{}.bad", file.string()) : Format("{}.bad.{}", file.string(), number);
}

// The number of a copy as the game writes it.
std::optional<std::int64_t> CopyNumber(std::string_view digits) {
  const std::optional<std::int64_t> number = ParseDigits(digits);
  if (!number || *number < 2) return std::nullopt;
  return number;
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
    if (const auto number = CopyNumber(std::string_view(name).substr(next.size()))) {
      numbers.push_back(*number);
    }
  }
  std::ranges::sort(numbers);
  return numbers;
}

// Removes the oldest copies beyond the bound. Gives how many it removed.
std::size_t RemoveOldestCopies(const std::filesystem::path& file) {
  std::size_t removed = 0;
  const std::vector<std::int64_t> numbers = DamagedCopies(file);
  for (std::size_t i = 0; i + kMostDamagedCopies < numbers.size(); ++i) {
    std::error_code error;
    if (std::filesystem::remove(DamagedCopy(file, numbers[i]), error)) ++removed;
  }
  return removed;
}

// Gives the copies after the first the lowest numbers from 2 up, in the order that they stand in,
// so that the newest one's number can grow again.
void Renumber(const std::filesystem::path& file, const std::vector<std::int64_t>& numbers) {
  std::int64_t next = 2;
  for (const std::int64_t number : numbers) {
    if (number == 1) continue;
    if (number != next) {
      static_cast<void>(
          files::MoveWithoutReplacing(DamagedCopy(file, number), DamagedCopy(file, next)));
    }
    ++next;
  }
}

// Gives the file the name of its next damaged copy.
std::error_code MoveToNextCopy(const std::filesystem::path& path, std::int64_t& number) {
  std::vector<std::int64_t> numbers = DamagedCopies(path);
  if (!numbers.empty() && numbers.back() == std::numeric_limits<std::int64_t>::max()) {
    Renumber(path, numbers);
    numbers = DamagedCopies(path);
  }
  number = numbers.empty() ? 0 : numbers.back();
  std::error_code error = std::make_error_code(std::errc::file_exists);
  // Another game on the same directory may take a name first.
  while (error == std::errc::file_exists) {
    if (number == std::numeric_limits<std::int64_t>::max()) {
      return std::make_error_code(std::errc::value_too_large);
    }
    error = files::MoveWithoutReplacing(path, DamagedCopy(path, ++number));
  }
  return error;
}

// How a line of `path` names a file of its own: by the name alone where it lies beside it, and by
// its whole path where a link leads elsewhere.
std::string NameFrom(const std::filesystem::path& path, const std::filesystem::path& file) {
  return file.parent_path() == path.parent_path() ? file.filename().string() : file.string();
}

// What the game goes on with after such a reading.
std::string_view Used(Reading reading) {
  return reading == Reading::Mended ? "what it holds is used" : "defaults used";
}

// Sets the file aside where a link to it points, so that the link is kept, and gives `reading`;
// or gives Untouched where it cannot.
Reading SetAside(const std::filesystem::path& path, std::string_view damage, Reading reading) {
  const std::filesystem::path file = files::Target(path);
  std::int64_t number = 0;
  const std::error_code error = MoveToNextCopy(file, number);
  const std::filesystem::path copy = DamagedCopy(file, number);
  const std::string aside = NameFrom(path, copy);
  if (error) {
    PerRun<Stuck>().files[path] = error;
    log::Notice(LogType::Warning, log::FileFault::Damaged, path.string(),
                "damaged ({}), and left as it is, since it cannot be kept as {}: {}; {}, {}",
                damage, aside, error.message(), Used(reading), kNotSavedOver);
    return Reading::Untouched;
  }

  if (const std::optional<files::ModeAndOwner> made = files::ModeAndOwnerOf(copy)) {
    PerRun<SetAsideAs>().files.insert_or_assign(path, *made);
  }
  std::string what = Format("damaged ({}); kept as {}, {}", damage, aside, Used(reading));
  if (const std::size_t removed = RemoveOldestCopies(file); removed == 1) {
    what += Format("; only the {} newest damaged copies are kept, so the oldest is removed",
                   kMostDamagedCopies);
  } else if (removed > 1) {
    what += Format("; only the {} newest damaged copies are kept, so the {} oldest are removed",
                   kMostDamagedCopies, removed);
  }
  log::Notice(LogType::Warning, log::FileFault::Damaged, path.string(), what);
  return reading;
}

std::filesystem::path DirectoryOf(const std::filesystem::path& path) {
  return files::Target(path).parent_path();
}

// Whether the file's target lies in a folder other than the saves' own.
bool LinksAway(const std::filesystem::path& path) {
  return DirectoryOf(path) != path.parent_path();
}

// Why no file can be written in the directory of the file's target, if that is so. Only the saves'
// own directory is made where it is missing, never a folder that a link leads into.
std::error_code DirectoryFault(const std::filesystem::path& path) {
  const std::filesystem::path dir = DirectoryOf(path);
  std::error_code error;
  if (!LinksAway(path)) std::filesystem::create_directories(dir, error);
  if (!error && ::access(dir.c_str(), W_OK | X_OK) != 0) error = {errno, std::generic_category()};
  return error;
}

void TellUnwritten(const std::filesystem::path& path, const std::error_code& error,
                   log::FileFault fault) {
  // One line for the directory says it for every file in it.
  const std::filesystem::path dir = DirectoryOf(path);
  const std::error_code directory =
      fault == log::FileFault::Unwritable ? DirectoryFault(path) : std::error_code();
  if (directory && LinksAway(path)) {
    log::Notice(LogType::Warning, fault, path.string(),
                "not saved: it is a link to {}, and no file can be written there ({})",
                files::Target(path).string(), directory.message());
  } else if (directory) {
    log::Notice(LogType::Warning, fault, dir.string(),
                "cannot be written to ({}); {} is not saved, nor is any other save",
                directory.message(), path.filename().string());
  } else if (error == files::Refusal::DraftInTheWay) {
    const std::filesystem::path draft = files::DraftOf(path);
    log::Notice(LogType::Warning, fault, path.string(),
                "not saved: {} stands at {}, where its new text is written first, and is not the "
                "game's to remove",
                std::filesystem::is_directory(draft) ? "a folder" : "a file of another user",
                NameFrom(path, draft));
  } else {
    log::Notice(LogType::Warning, fault, path.string(), "not saved: {}", error.message());
  }
}

// Of the writes done in the background. A save in place whose directory could not be synced is
// told once for the directory, as it is the same for every file in it.
void TellFailures(std::vector<Writer::Failure> failures) {
  for (const auto& [path, error, landed] : failures) {
    if (!landed) {
      TellUnwritten(path, error, log::FileFault::Unwritable);
      continue;
    }
    log::Notice(LogType::Warning, log::FileFault::Unsynced, DirectoryOf(path).string(),
                "cannot be synced ({}); the saves in it are written whole, but a power cut may "
                "yet take the last change back",
                error.message());
  }
}

struct WriteFault {
  std::error_code error;
  // A file that is refused or damaged is not saved over, and its reading told so already.
  log::FileFault fault = log::FileFault::Unwritable;
};

WriteFault Write(const std::filesystem::path& path, std::string_view text,
                 const HoldsTheSame& holds_the_same) {
  Writer& writer = PerRun<Writer>();
  if (const std::optional<std::string> coming = writer.Coming(path)) {
    if (*coming == text) return {};
  } else {
    const files::Contents old = files::Read(path, files::kSave);
    const auto& stuck = PerRun<Stuck>().files;
    if (!old.missing() && stuck.contains(path)) return {stuck.at(path), log::FileFault::Damaged};
    if (old.error && !old.missing()) return {old.error, log::FileFault::Unreadable};
    if (!old.error && (old.text == text || (holds_the_same && holds_the_same(old.text)))) return {};
  }

  if (const std::error_code error = DirectoryFault(path)) return {error};
  const auto& set_aside = PerRun<SetAsideAs>().files;
  const auto made_as = set_aside.find(path);
  writer.Queue(path, text,
               made_as == set_aside.end() ? std::nullopt : std::optional(made_as->second));
  return {};
}

bool IsWhole(std::string_view text, const std::function<Faults(std::string_view)>& parse) {
  try {
    return parse(text).empty();
  } catch (const RecordError&) {
    return false;
  }
}

}  // namespace

Reading ReadText(std::string_view name, const std::function<Faults(std::string_view)>& parse) {
  const std::filesystem::path path = Meet(name);
  TellFailures(PerRun<Writer>().TakeFailures());
  if (const std::optional<std::string> coming = PerRun<Writer>().Coming(path)) {
    if (IsWhole(*coming, parse)) return Reading::Whole;
    // Damaged text given to be saved: it is set aside as the file that it will be.
    Flush();
  }
  const files::Contents file = files::Read(path, files::kSave);
  if (file.missing()) return Reading::Missing;
  // Kept whole as a damaged one is, lest it swallow every change.
  const bool too_large =
      file.error == files::Refusal::TooLarge || file.error == files::Refusal::Grown;
  if (too_large || !file.error) PerRun<Stuck>().files.erase(path);
  if (too_large) return SetAside(path, file.Fault(), Reading::Damaged);
  if (file.error) {
    log::Notice(LogType::Warning, log::FileFault::Unreadable, path.string(),
                "cannot be read ({}); {}, {}", file.Fault(), Used(Reading::Untouched),
                kNotSavedOver);
    return Reading::Untouched;
  }

  Faults faults;
  try {
    faults = parse(file.text);
  } catch (const RecordError& damage) {
    return SetAside(path, damage.what(), Reading::Damaged);
  }
  if (faults.empty()) return Reading::Whole;
  std::string damage;
  for (const std::string& fault : faults) damage += (damage.empty() ? "" : "; ") + fault;
  return SetAside(path, damage, Reading::Mended);
}

void WriteText(std::string_view name, std::string_view text, const HoldsTheSame& holds_the_same) {
  const std::filesystem::path path = Meet(name);
  TellFailures(PerRun<Writer>().TakeFailures());
  if (const auto [error, fault] = Write(path, text, holds_the_same); error) {
    TellUnwritten(path, error, fault);
  }
}

void Flush() { TellFailures(PerRun<Writer>().Wait()); }

bool Exists(std::string_view name) {
  if (PerRun<Writer>().Coming(PathOf(name))) return true;
  std::error_code ignored;
  return std::filesystem::exists(PathOf(name), ignored);
}

void Delete(std::string_view name) {
  Flush();
  std::error_code ignored;
  std::filesystem::remove(PathOf(name), ignored);
}

}  // namespace host::storage
