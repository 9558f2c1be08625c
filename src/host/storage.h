// Records kept in the data directory, one to a file, stored so that nothing is ever lost.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/records.h"

namespace host::storage {

// The faults that a file's text holds and that its reader can live with, such as a missing key,
// each in the words that the player is told.
using Faults = std::vector<std::string>;

// What became of a file's text.
enum class Reading {
  Missing,
  Whole,    // It is read, and holds no fault.
  Mended,   // It held faults alone: it is set aside, and what was read is to be saved in its place.
  Damaged,  // It is set aside, and the defaults serve.
  Untouched,  // Refused, unreadable, or damaged and not to be set aside: nothing is saved over it.
};

// Hands the file's text to `parse`, if there is one to read. When `parse` throws a RecordError, or
// gives faults, or the file is larger than a save may be, it is set aside as "<name>.bad", or
// "<name>.bad.2" and so on when older damaged copies stand, beside the file that a link to it
// points to; the ten newest are kept. Any fault is the subject of a notice.
Reading ReadText(std::string_view name, const std::function<Faults(std::string_view)>& parse);

// Whether the text that a file holds, laid out as it may be, holds what is to be written.
using HoldsTheSame = std::function<bool(std::string_view held)>;

// Replaces the file, unless it already holds the text (or what `holds_the_same` takes for it),
// cannot be read, or is damaged and could not be set aside. A file that takes the place of one set
// aside takes its mode and owner. The file is written in the background, so that no frame waits
// for the disk; it takes each text in turn, though one that is still waiting gives way to a newer
// one, and every read sees the newest. A failure is the subject of a notice.
void WriteText(std::string_view name, std::string_view text,
               const HoldsTheSame& holds_the_same = {});

// Waits until every file holds what it was given, and tells what could not be written. The run
// does so as it ends, but by then nobody may listen; and a process must not fork while files are
// written.
void Flush();

bool Exists(std::string_view name);
void Delete(std::string_view name);

// A file that holds the record's values, whole, is left as it is, however it is laid out: one that
// a player has indented, say, or given other line ends.
template <class Record>
void Save(std::string_view name, const Record& record) {
  const std::string text = json::Write(record);
  WriteText(name, text, [&text](std::string_view held) {
    Record read{};
    try {
      const Findings findings =
          json::ReadChecked(held, [&](Fields& fields) { fields.Visit(read); });
      return findings.empty() && json::Write(read) == text;
    } catch (const RecordError&) {
      return false;
    }
  });
}

// None when the file is missing, unreadable or damaged beyond use. Numbers are held to their
// ranges, a key missing or of the wrong kind keeps its `defaults`, and of a key written twice the
// last is taken; a file that needed any of these is kept as a damaged copy, told with its first few
// findings, and what it holds is saved in its place.
template <class Record>
std::optional<Record> Load(std::string_view name, const Record& defaults = {}) {
  std::optional<Record> record;
  const Reading reading = ReadText(name, [&](std::string_view text) {
    Record read = defaults;
    const Findings findings = json::ReadChecked(text, [&](Fields& fields) { fields.Visit(read); });
    record = std::move(read);
    return findings.empty() ? Faults() : Faults{findings.Summary()};
  });
  // Over the file just set aside; one that could not be set aside is never written over.
  if (reading == Reading::Mended) Save(name, *record);
  return record;
}

}  // namespace host::storage
