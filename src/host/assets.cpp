#include "host/assets.h"

#include "host/files.h"
#include "host/log.h"
#include "host/settings.h"

namespace host::assets {

void ReadJson(std::string_view path, const std::function<void(std::string_view)>& parse) {
  const std::filesystem::path file = settings().asset_dir / Format("{}.json", path);
  const files::Contents contents = files::Read(file);
  if (contents.error) {
    log::Notice(LogType::Error, file.string(), contents.error.message());
    return;
  }
  try {
    parse(contents.text);
  } catch (const std::exception& error) {
    log::Notice(LogType::Error, file.string(), error.what());
  }
}

}  // namespace host::assets
