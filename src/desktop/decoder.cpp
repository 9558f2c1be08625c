#include "desktop/decoder.h"

namespace desktop {

std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder,
                                              std::string_view extension,
                                              std::uintmax_t most_bytes) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator entry(folder, error), end; entry != end;
       entry.increment(error)) {
    if (entry->path().extension() == extension && entry->file_size(error) <= most_bytes) {
      files.push_back(entry->path());
    }
  }
  return files;
}

}  // namespace desktop
