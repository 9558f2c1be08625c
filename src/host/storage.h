// Records kept in the data directory, one to a file, stored so that nothing is ever lost.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "host/records.h"

namespace host::storage {

// Far above any save that the game writes, even from the largest table that it reads. A larger
// file is not read, nor saved over.
constexpr std::uintmax_t kMostSaveBytes = 2'000'000;

// Hands the file's text to `parse`, if there is one to read. When `parse` throws a RecordError,
// the file is set aside as "<name>.bad", or "<name>.bad.2" and so on when older damaged copies
// stand; the ten newest are kept. Any fault is the subject of a notice.
void ReadText(std::string_view name, const std::function<void(std::string_view)>& parse);

// Replaces the file, unless it cannot be read, or is damaged and could not be set aside. A failure
// is the subject of a notice.
void WriteText(std::string_view name, std::string_view text);

bool Exists(std::string_view name);
void Delete(std::string_view name);

// None when the file is missing, unreadable or damaged. Missing keys keep their `defaults`.
template <class Record>
std::optional<Record> Load(std::string_view name, const Record& defaults = {}) {
  std::optional<Record> record;
  ReadText(name, [&](std::string_view text) { record = json::Read(text, defaults); });
  return record;
}

template <class Record>
void Save(std::string_view name, const Record& record) {
  WriteText(name, json::Write(record));
}

}  // namespace host::storage
