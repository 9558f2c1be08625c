#include "core/tables.h"

#include <cstddef>
#include <iterator>

#include "host/log.h"

namespace {

// The level file's columns after the number and the name. Here each boss follows its own troops.
constexpr int Level_Data::*kCountColumns[] = {
    &Level_Data::S_黄巾_长枪兵_锄头, &Level_Data::S_黄巾_长枪兵, &Level_Data::S_黄巾_弓兵,
    &Level_Data::S_黄巾_投石兵,      &Level_Data::S_黄巾_盾兵,   &Level_Data::BOSS张角,
    &Level_Data::S_西凉_长枪兵,      &Level_Data::S_西凉_弓兵,   &Level_Data::S_西凉_死士,
    &Level_Data::S_西凉_盾兵,        &Level_Data::S_西凉_投石兵, &Level_Data::BOSS董卓,
};
constexpr std::size_t kFirstCountColumn = 2;
constexpr std::size_t kColumns = kFirstCountColumn + std::size(kCountColumns);

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (const auto piece : std::views::split(text, separator)) {
    pieces.emplace_back(piece.begin(), piece.end());
  }
  return pieces;
}

Level_Data ParseLevel(std::string_view line, std::size_t line_number) {
  const std::vector<std::string_view> fields = Split(line, ',');
  if (fields.size() < kColumns) {
    throw host::RecordError(host::Format("line {}: expected {} fields, found {}", line_number,
                                         kColumns, fields.size()));
  }
  const auto integer = [&](std::size_t column) {
    if (const std::optional<int> number = host::ParseInt(fields[column])) return *number;
    throw host::RecordError(
        host::Format("line {}: field {} is not a whole number", line_number, column + 1));
  };

  Level_Data level;
  level.level_ID = integer(0);
  level.level_name = fields[1];
  std::size_t column = kFirstCountColumn;
  for (const auto count : kCountColumns) level.*count = integer(column++);
  return level;
}

}  // namespace

void SOData::UpdateData() {
  LoadCSVFile();
  ImportDataFromCSV();
}

std::string SOData::CSVFilePath() const { return "Assets/Data/CSV/xxxxxxxxx.csv"; }

void SOData::LoadCSVFile() {
  if (!CSVDataFile) host::log::Error("未能加载 CSV 文件，请检查路径和文件名称是否正确！");
}

void SOData::ImportDataFromCSV() {
  if (!CSVDataFile) host::log::Warning("No CSV file assigned.");
}

std::string SOData_Level::CSVFilePath() const { return "Assets/Data/CSV/关卡数据.csv"; }

void SOData_Level::ImportDataFromCSV() {
  SOData::ImportDataFromCSV();
  if (!CSVDataFile) return;

  std::string_view text = *CSVDataFile;
  if (text.ends_with('\n')) text.remove_suffix(1);
  const std::vector<std::string_view> lines = Split(text, '\n');

  Level_Data_List.clear();
  // The first line is the header.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    Level_Data_List.push_back(ParseLevel(lines[i], i + 1));
  }
}
