#include "core/tables.h"

#include <cstddef>
#include <iterator>

#include "host/assets.h"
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

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r";
  text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
  text.remove_suffix(text.size() - (text.find_last_not_of(kSpace) + 1));
  return text;
}

// `titles` are the header's, which name the fields in errors.
Level_Data ParseLevel(std::string_view line, std::size_t line_number,
                      const std::vector<std::string_view>& titles) {
  const std::vector<std::string_view> fields = Split(line, ',');
  if (fields.size() < kColumns) {
    throw host::RecordError(host::Format("line {}: expected {} fields, found {}", line_number,
                                         kColumns, fields.size()));
  }
  const auto integer = [&](std::size_t column, host::Range<int> range) {
    const std::string title = column < titles.size()
                                  ? host::Format("{} (field {})", titles[column], column + 1)
                                  : host::Format("field {}", column + 1);
    const std::optional<int> number = host::ParseInt(fields[column]);
    if (!number) {
      throw host::RecordError(
          host::Format("line {}: {} is not a whole number", line_number, title));
    }
    if (*number < range.lowest || *number > range.highest) {
      throw host::RecordError(host::Format("line {}: {} is {}, outside {} to {}", line_number,
                                           title, *number, range.lowest, range.highest));
    }
    return *number;
  };

  Level_Data level;
  level.level_ID = integer(0, row_range::kId);
  level.level_name = fields[1];
  std::size_t column = kFirstCountColumn;
  for (const auto count : kCountColumns) level.*count = integer(column++, Level_Data::kCountRange);
  return level;
}

// A row's name as a line shows it: one of more than `kLongest` characters is cut short.
std::string Shortened(std::string_view name) {
  constexpr std::size_t kLongest = 40;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const bool starts_character = (static_cast<unsigned char>(name[i]) & 0xC0) != 0x80;
    if (starts_character && ++characters > kLongest) return host::Format("{}…", name.substr(0, i));
  }
  return std::string(name);
}

}  // namespace

std::unique_ptr<SOData> ReadPackagedTable(std::string_view path, std::unique_ptr<SOData> table) {
  const std::string file = host::assets::JsonFile(path).string();
  // Told only once the table has been read whole, since one that is then refused is not used.
  std::vector<host::Finding> findings;
  std::unique_ptr<SOData> whole;
  host::assets::ReadJson(
      path,
      [&](std::string_view text) {
        host::json::ReadWith(
            text, [&](host::Fields& fields) { fields.Visit(*table); },
            [&](const host::Finding& finding) { findings.push_back(finding); });
        whole = std::move(table);
      },
      "the game goes on without this table");
  if (!whole) return nullptr;
  // As the player's notices, so that each reaches the terminal. The row's place tells apart two
  // rows of one name, and a notice is told once for each place and field.
  for (const host::Finding& finding : findings) {
    std::string row;
    if (!finding.place.empty()) {
      row = host::Format("row {}", Shortened(finding.row));
      if (finding.row != finding.place) row += host::Format(" ({})", finding.place);
      row += ", ";
    }
    // A table without rows is as the game knows how to take it, and worth a warning only.
    const host::LogType type =
        finding.kind == host::Finding::Kind::NoRows ? host::LogType::Warning : host::LogType::Error;
    host::log::Notice(type, host::Format("{}: {}{}", file, row, finding.field), finding.what);
  }
  return whole;
}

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
  if (lines.empty()) return;
  std::vector<std::string_view> titles = Split(lines.front(), ',');
  for (std::string_view& title : titles) title = Trimmed(title);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    Level_Data_List.push_back(ParseLevel(lines[i], i + 1, titles));
  }
}
