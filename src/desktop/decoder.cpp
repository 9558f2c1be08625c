/*
 * Lists the regular files at any depth below a folder; an unreadable or missing folder ends the
 * walk without an exception.
 */
#include "desktop/decoder.h"

namespace desktop {

std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator entry(folder, error), end; entry != end;
       entry.increment(error)) {
    if (entry->is_regular_file(error)) files.push_back(entry->path());
  }
  return files;
}

}  // namespace desktop
