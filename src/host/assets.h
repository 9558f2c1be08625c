// Reads packaged JSON assets. A missing or malformed one is reported with its path.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "host/records.h"

namespace host::assets {

// Hands the text of "<path>.json" to `parse`. A notice of an error tells when there is no such file
// or `parse` throws.
void ReadJson(std::string_view path, const std::function<void(std::string_view)>& parse);

template <class Record>
std::optional<Record> Load(std::string_view path) {
  std::optional<Record> record;
  ReadJson(path, [&](std::string_view text) { record = json::Read<Record>(text); });
  return record;
}

}  // namespace host::assets
