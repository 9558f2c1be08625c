// Records kept in the data directory, one to a file, stored so that nothing is ever lost.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/records.h"

namespace host::storage {

// Far above any save that the game writes, even from the largest table that it reads. A larger
// file is not read, nor saved over.
constexpr std::uintmax_t kMostSaveBytes = 2'000'000;

// The faults that a file's text holds and that its reader can live with, such as a missing key,
// each in the words that the player is told.
using Faults = std::vector<std::string>;

// Hands the file's text to `parse`, if there is one to read. When `parse` throws a RecordError, or
// gives faults, the file is set aside as "<name>.bad", or "<name>.bad.2" and so on when older
// damaged copies stand; the ten newest are kept. Any fault is the subject of a notice. True when
// the file was set aside for faults alone, and so what `parse` read should be saved in its place.
bool ReadText(std::string_view name, const std::function<Faults(std::string_view)>& parse);

// Replaces the file, unless it cannot be read, or is damaged and could not be set aside. A failure
// is the subject of a notice.
void WriteText(std::string_view name, std::string_view text);

bool Exists(std::string_view name);
void Delete(std::string_view name);

template <class Record>
void Save(std::string_view name, const Record& record) {
  WriteText(name, json::Write(record));
}

// None when the file is missing, unreadable or damaged beyond use. Numbers are held to their
// ranges, a key missing or of the wrong kind keeps its `defaults`, and of a key written twice the
// last is taken; a file that needed any of these is kept as a damaged copy, told with its first few
// findings, and what it holds is saved in its place.
template <class Record>
std::optional<Record> Load(std::string_view name, const Record& defaults = {}) {
  std::optional<Record> record;
  const bool repaired = ReadText(name, [&](std::string_view text) {
    Record read = defaults;
    const Findings findings = json::ReadChecked(text, [&](Fields& fields) { fields.Visit(read); });
    record = std::move(read);
    return findings.empty() ? Faults() : Faults{findings.Summary()};
  });
  // Over the file just set aside; one that could not be set aside is never written over.
  if (repaired) Save(name, *record);
  return record;
}

}  // namespace host::storage
