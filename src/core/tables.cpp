/*
 * Reads packaged JSON tables for the game and imports the level table from CSV text.
 * ReadPackagedTable fills the table it is given, returns it if the text could be read, and logs
 * what was wrong inside. An import starts at UpdateData, after AssignCSVFile has supplied the
 * text: LoadCSVFile reports text that is absent, then SOData_Level checks the header and turns
 * each further line into a row. Malformed level text throws a host::RecordError that the caller
 * has to handle.
 */
#include "core/tables.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <unordered_map>

#include "host/assets.h"
#include "host/log.h"

namespace {

// Ties a header title to the Level_Data member that its number goes into. CheckHeader and
// ParseLevel both work from this list, so they cannot disagree about the order of the columns.
struct CountColumn {
  std::string_view title;
  int Level_Data::*count;
};

// The level file's header. Here each boss follows its own troops.
constexpr std::string_view kIdTitle = "关卡";
constexpr std::string_view kNameTitle = "名称";
constexpr CountColumn kCountColumns[] = {
    {"黄巾锄头兵", &Level_Data::S_黄巾_长枪兵_锄头}, {"黄巾长枪兵", &Level_Data::S_黄巾_长枪兵},
    {"黄巾弓兵", &Level_Data::S_黄巾_弓兵},          {"黄巾投石兵", &Level_Data::S_黄巾_投石兵},
    {"黄巾盾兵", &Level_Data::S_黄巾_盾兵},          {"张角", &Level_Data::BOSS张角},
    {"西凉长枪兵", &Level_Data::S_西凉_长枪兵},      {"西凉弓兵", &Level_Data::S_西凉_弓兵},
    {"西凉死士", &Level_Data::S_西凉_死士},          {"西凉盾兵", &Level_Data::S_西凉_盾兵},
    {"西凉投石兵", &Level_Data::S_西凉_投石兵},      {"董卓", &Level_Data::BOSS董卓},
};
constexpr std::size_t kFirstCountColumn = 2;
// The id and the name come first, then the twelve counts, so a line needs 14 fields. Another entry
// in kCountColumns raises this by itself.
constexpr std::size_t kColumns = kFirstCountColumn + std::size(kCountColumns);

std::string_view TitleOf(std::size_t column) {
  if (column >= kFirstCountColumn) return kCountColumns[column - kFirstCountColumn].title;
  return column == 0 ? kIdTitle : kNameTitle;
}

// The pieces are views into `text`, which has to outlive them. Separators side by side give an
// empty piece: "a,,b" makes three. Quotes have no special meaning, so a comma inside them splits
// too.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (const auto piece : std::views::split(text, separator)) {
    pieces.emplace_back(piece.begin(), piece.end());
  }
  return pieces;
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r";
  // For blank text find_first_not_of gives npos, which min cuts to the size, so everything is
  // removed. In the next line npos + 1 then wraps to 0 and nothing more is taken off. The '\r' in
  // kSpace lets the last title match in a file with Windows line ends.
  text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
  text.remove_suffix(text.size() - (text.find_last_not_of(kSpace) + 1));
  return text;
}

// Columns after the last expected one are the author's notes, and are not read.
void CheckHeader(std::string_view line) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // The mark would otherwise count as part of the first title, which would then not match.
  if (line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
  const std::vector<std::string_view> titles = Split(line, ',');
  for (std::size_t column = 0; column < kColumns; ++column) {
    const std::string_view expected = TitleOf(column);
    if (column >= titles.size()) {
      throw host::RecordError(host::Format("line 1: column {} is missing, where \"{}\" is expected",
                                           column + 1, expected));
    }
    if (Trimmed(titles[column]) != expected) {
      throw host::RecordError(host::Format("line 1: column {} is \"{}\", where \"{}\" is expected",
                                           column + 1, host::Excerpt(Trimmed(titles[column])),
                                           expected));
    }
  }
}

Level_Data ParseLevel(std::string_view line, std::size_t line_number) {
  const std::vector<std::string_view> fields = Split(line, ',');
  if (fields.size() < kColumns) {
    throw host::RecordError(host::Format("line {}: expected {} fields, found {}", line_number,
                                         kColumns, fields.size()));
  }
  const auto integer = [&](std::size_t column, host::Range<int> range) {
    const std::string title = host::Format("{} (field {})", TitleOf(column), column + 1);
    const std::string_view text = fields[column];
    const std::optional<int> number = host::ParseInt(text);
    if (number && *number >= range.lowest && *number <= range.highest) return *number;

    // A number too large for an int yields no value either, but it goes on to the message about
    // the range, since it is a whole number.
    if (!number && !host::IsBeyondInt(text)) {
      throw host::RecordError(
          host::Format("line {}: {} is not a whole number", line_number, title));
    }
    throw host::RecordError(host::Format("line {}: {} is {}, outside {} to {}", line_number, title,
                                         host::Excerpt(Trimmed(text)), range.lowest,
                                         range.highest));
  };

  Level_Data level;
  level.level_ID = integer(0, row_range::kId);
  // The game would show a character of its own in place of what is not UTF-8.
  if (!host::IsUtf8(fields[1])) {
    throw host::RecordError(host::Format("line {}: {} (field 2) is \"{}\", which is not UTF-8",
                                         line_number, kNameTitle, host::Excerpt(fields[1])));
  }
  level.level_name = fields[1];
  std::size_t column = kFirstCountColumn;
  for (const CountColumn& each : kCountColumns) {
    // `column` moves in step with kCountColumns: the first entry reads fields[2], the twelfth
    // fields[13], each stored through its member pointer.
    level.*each.count = integer(column++, Level_Data::kCountRange);
  }
  return level;
}

}  // namespace

std::unique_ptr<SOData> ReadPackagedTable(std::string_view path, std::unique_ptr<SOData> table) {
  host::Findings findings;
  std::unique_ptr<SOData> whole;
  host::assets::ReadJson(
      path,
      [&](std::string_view text) {
        findings =
            host::json::ReadChecked(text, [&](host::Fields& fields) { fields.Visit(*table); });
        // Reached only when ReadChecked returns. If it throws, `whole` stays null and the partly
        // filled table is dropped with the parameter.
        whole = std::move(table);
      },
      "the game goes on without this table");
  if (!whole || findings.empty()) return whole;
  // A table without rows is as the game knows how to take it, and worth a warning only.
  const bool only_no_rows = findings.count == findings.first.size() &&
                            std::ranges::all_of(findings.first, [](const host::Finding& finding) {
                              return finding.kind == host::Finding::Kind::NoRows;
                            });
  // `first` can hold fewer findings than were counted. The kinds of the others are then unknown,
  // so the table is reported as an error even if those listed are all NoRows.
  host::log::Notice(only_no_rows ? host::LogType::Warning : host::LogType::Error,
                    host::log::FileFault::Findings, host::assets::JsonFile(path).string(),
                    findings.Summary());
  return whole;
}

// LoadCSVFile only checks that text was assigned; it neither reads a file nor stops the import, so
// each import has to cope with absent text itself.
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
  // The base class has logged the warning but returns normally, so the text must be tested again
  // before it is dereferenced.
  if (!CSVDataFile) return;

  std::string_view text = *CSVDataFile;
  // Without this, the line end that closes the file would give an empty last line, which
  // ParseLevel refuses for having too few fields. Just one is removed, so a blank line before it
  // is still refused.
  if (text.ends_with('\n')) text.remove_suffix(1);
  if (Trimmed(text).empty()) {
    throw host::RecordError(
        "the file is empty, where a header and a line for each level are expected");
  }
  const std::vector<std::string_view> lines = Split(text, '\n');
  CheckHeader(lines.front());
  if (lines.size() == 1) throw host::RecordError("line 2: there is no level after the header");

  // The old rows go only after the header and the presence of a level have been checked. From here
  // on, a bad line leaves the new rows read so far.
  Level_Data_List.clear();
  std::unordered_map<int, std::size_t> line_of_level;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::size_t line_number = i + 1;
    const Level_Data level = ParseLevel(lines[i], line_number);
    const auto [first, is_first] = line_of_level.try_emplace(level.level_ID, line_number);
    if (!is_first) {
      throw host::RecordError(host::Format("line {}: {} (field 1) is {}, as on line {}",
                                           line_number, kIdTitle, level.level_ID, first->second));
    }
    Level_Data_List.push_back(level);
  }
}
