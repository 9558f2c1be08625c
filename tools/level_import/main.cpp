// Makes the level table from its comma-separated source.
#include <filesystem>
#include <iostream>
#include <string_view>

#include "core/tables.h"
#include "host/files.h"
#include "host/per_run.h"

namespace {

constexpr std::string_view kTablePath = "Assets/Data/SOData/SOData_Level.json";

// The reason may quote the file, so what could move or colour the terminal is escaped.
int Fail(const std::filesystem::path& file, std::string_view reason) {
  std::cerr << host::Printable(host::Format("{}: {}", file.string(), reason)) << '\n';
  return 1;
}

}  // namespace

// Returns 0 once the table is written, 1 when reading, parsing or writing fails, and 2 for wrong
// usage.
int main(int argc, char** argv) {
  const host::RunStorage run;  // The log lives in it.
  SOData_Level table;

  const std::string_view argument = argc > 1 ? argv[1] : "";
  if (argc > 2 || argument.starts_with('-')) {
    std::cout << "Usage: level_import [PROJECT_DIR]\nMakes " << kTablePath << " from "
              << table.CSVFilePath() << ".\n";
    // Asking for help counts as success, while an unknown option such as `-x`, or a second
    // argument, gives 2.
    return argument == "--help" || argument == "-h" ? 0 : 2;
  }
  // Empty when no argument is given, which makes both paths below relative to the working
  // directory.
  const std::filesystem::path project = argument;
  const std::filesystem::path source = project / table.CSVFilePath();
  const std::filesystem::path target = project / kTablePath;

  const host::files::Contents csv = host::files::Read(source, host::files::kLevelSource);
  if (csv.error) return Fail(source, csv.Fault());
  table.AssignCSVFile(csv.text);
  try {
    // A record error ends the run here, before the target is touched, so an existing table stays
    // as it was.
    table.UpdateData();
  } catch (const host::RecordError& error) {
    return Fail(source, error.what());
  }

  const std::string json = host::json::WriteWith(
      host::json::Layout::Indented, [&](host::Fields& fields) { fields.Visit(table); });
  std::error_code unsynced;
  // The returned error means the replacement failed, while `unsynced` is set for a file that was
  // written but whose directory could not be synced.
  if (const std::error_code error = host::files::Replace(target, json + '\n', &unsynced)) {
    return Fail(target, error.message());
  }
  std::cout << target.string() << ": " << table.Level_Data_List.size() << " levels\n";
  // Only a warning, since the new table is in place: main still ends with 0.
  if (unsynced) {
    std::cerr << host::Printable(host::Format(
                     "{}: written, but a power cut may yet take it back, since its directory "
                     "cannot be synced ({})",
                     target.string(), unsynced.message()))
              << '\n';
  }
}
