/*
 * Finds JSON assets below the configured asset directory and hands their text to the caller's
 * parser. Read faults and parse errors both end in one notice and a normal return, so a caller
 * sees failure only in what its parser left unset.
 */
#include "host/assets.h"

#include "host/files.h"
#include "host/log.h"
#include "host/settings.h"

namespace host::assets {

std::filesystem::path JsonFile(std::string_view path) {
  return settings().asset_dir / Format("{}.json", path);
}

void ReadJson(std::string_view path, const std::function<void(std::string_view)>& parse,
              std::string_view outcome) {
  const std::filesystem::path file = JsonFile(path);
  const auto tell = [&](std::string_view fault) {
    if (outcome.empty()) {
      log::Notice(LogType::Error, log::FileFault::Unreadable, file.string(), fault);
    } else {
      log::Notice(LogType::Error, log::FileFault::Unreadable, file.string(), "{}; {}", fault,
                  outcome);
    }
  };
  const files::Contents contents = files::Read(file, files::kTable);
  if (contents.error) {
    tell(contents.Fault());
    return;
  }
  try {
    // Only a std::exception becomes a notice; anything else thrown passes on to the caller.
    parse(contents.text);
  } catch (const std::exception& error) {
    tell(ReasonOf(error));
  }
}

}  // namespace host::assets
