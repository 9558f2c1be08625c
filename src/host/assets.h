// Reads packaged JSON assets. A missing or malformed one is reported with its path.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "host/records.h"

namespace host::assets {

// The file of the packaged asset "<path>.json".
std::filesystem::path JsonFile(std::string_view path);

// Hands the text of "<path>.json" to `parse`. A notice of an error tells when there is no such file
// or `parse` throws; `outcome`, if given, adds what the game does without it.
void ReadJson(std::string_view path, const std::function<void(std::string_view)>& parse,
              std::string_view outcome = {});

template <class Record>
std::optional<Record> Load(std::string_view path) {
  std::optional<Record> record;
  ReadJson(path, [&](std::string_view text) { record = json::Read<Record>(text); });
  return record;
}

}  // namespace host::assets
