#include "core/tables.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <regex>

#include "host/files.h"
#include "support/session.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;
using testing::ThrowsMessage;

const std::string kHeader =
    "关卡,名称,黄巾锄头兵,黄巾长枪兵,黄巾弓兵,黄巾投石兵,黄巾盾兵,张角,西凉长枪兵,西凉弓兵,"
    "西凉死士,"
    "西凉盾兵,西凉投石兵,董卓";
const std::string kHeaderAndLevel = kHeader + "\n1,起兵,0,0,0,0,0,0,0,0,0,0,0,0\n";

void Import(SOData_Level& table, std::string csv) {
  table.AssignCSVFile(std::move(csv));
  table.UpdateData();
}

std::string Written(SOData& table) {
  return host::json::WriteWith(host::json::Layout::Compact,
                               [&](host::Fields& fields) { fields.Visit(table); });
}

using MakeTable = std::unique_ptr<SOData> (*)();
template <class Table>
std::unique_ptr<SOData> Make() {
  return std::make_unique<Table>();
}

// The tables, as the game finds them.
const std::pair<std::string_view, MakeTable> kTables[] = {
    {"SOData_Shop", Make<SOData_Shop>},
    {"SOData_Map", Make<SOData_Map>},
    {"SOData_Achievement", Make<SOData_Achievement>},
    {"SOData_Audio", Make<SOData_Audio>},
    {"SOData_ObjectPoolElement", Make<SOData_ObjectPoolElement>},
    {"SOData_ObjectSpawn", Make<SOData_ObjectSpawn>},
    {"SOData_Card", Make<SOData_Card>},
    {"SOData_Enemy", Make<SOData_Enemy>},
    {"SOData_Level", Make<SOData_Level>},
};

// The text with each record that it holds given every field that it leaves out, as the game's
// writer writes a field at its default, so that a fixture names only the fields that it is about.
std::string Completed(MakeTable make, std::string_view text) {
  using Json = nlohmann::ordered_json;
  // The lists of records alone, each record empty, which the game reads and writes whole.
  const auto records = [](const auto& self, const Json& value) -> Json {
    Json shape = value.is_array() ? Json::array() : Json::object();
    for (const auto& [key, child] : value.items()) {
      if (!child.is_structured()) continue;
      if (value.is_array()) {
        shape.push_back(self(self, child));
      } else {
        shape[key] = self(self, child);
      }
    }
    return shape;
  };
  const auto merged = [](const auto& self, Json whole, const Json& part) -> Json {
    if (whole.is_object() && part.is_object()) {
      for (const auto& [key, child] : part.items()) {
        whole[key] = self(self, whole.contains(key) ? whole[key] : Json(), child);
      }
      return whole;
    }
    if (whole.is_array() && part.is_array() && whole.size() == part.size()) {
      for (std::size_t i = 0; i < part.size(); ++i) whole[i] = self(self, whole[i], part[i]);
      return whole;
    }
    return part;
  };
  const Json part = Json::parse(text);
  const std::unique_ptr<SOData> table = make();
  host::json::ReadWith(records(records, part).dump(),
                       [&](host::Fields& fields) { fields.Visit(*table); });
  return merged(merged, Json::parse(Written(*table)), part).dump();
}

// A game whose packaged tables are only those written here.
class EditedTables {
 public:
  EditedTables() : session_({}, {.settings = {.asset_dir = assets_.path()}}) {
    std::filesystem::create_directories(File(""));
  }

  static std::string Path(std::string_view name) { return host::Format("Data/SOData/{}", name); }
  std::filesystem::path File(std::string_view name) const {
    return assets_.path() / host::Format("{}.json", Path(name));
  }
  // Without a text, there is no file.
  std::unique_ptr<SOData> Read(std::string_view name, MakeTable make,
                               std::optional<std::string_view> text) const {
    std::filesystem::remove(File(name));
    if (text) {
      EXPECT_FALSE(host::files::Replace(File(name), *text));
    }
    return ReadPackagedTable(Path(name), make());
  }
  std::vector<std::string> TakeErrors() { return session_.TakeErrors(); }
  std::vector<std::string> TakeWarnings() { return session_.TakeWarnings(); }

 private:
  TempDir assets_;
  Session session_;
};

TEST(CardData, AWorkingCopyDropsOnlyTheAttackEffect) {
  const CardData row{.Name = "张飞",
                     .AttackEffect = CardType_AttackEffect::眩晕,
                     .AttackEffectDuration = "2",
                     .Icon = "Art/icon"};

  EXPECT_EQ(row.WorkingCopy(), (CardData{.Name = "张飞", .Icon = "Art/icon"}));
}

TEST(PackagedTables, KeepTheNearestBoundOfANumberOutOfRangeAndSaySo) {
  struct BadNumber {
    std::string_view table;
    MakeTable make;
    std::string_view text;
    std::string_view said;  // After the file's path.
    std::string_view kept;  // As the table is written again.
  };
  const BadNumber kBadNumbers[] = {
      {"SOData_ObjectPoolElement", Make<SOData_ObjectPoolElement>,
       R"({"ObjectPoolelEmentList": [{"name": "Weapon", "initialSize": 2000000000}]})",
       "row Weapon (ObjectPoolelEmentList[0]), initialSize: 2000000000 is outside 0 to 256, so 256 "
       "is used",
       R"("initialSize":256)"},
      {"SOData_ObjectPoolElement", Make<SOData_ObjectPoolElement>,
       R"({"ObjectPoolelEmentList": [{"name": "Weapon", "initialSize": -1}]})",
       "row Weapon (ObjectPoolelEmentList[0]), initialSize: -1 is outside 0 to 256, so 0 is used",
       R"("initialSize":0)"},
      {"SOData_Card", Make<SOData_Card>,
       R"({"CardDataList": [{"Name": "弓兵", "Health": 1e39, "CurrentLevel": 1},
                            {"Id": 1, "Name": "盾兵", "Health": 5, "CurrentLevel": 1}]})",
       "row 弓兵 (CardDataList[0]), Health: 1e+39 is outside 0 to 10000, so 10000 is used",
       R"("Health":10000.0)"},
      {"SOData_Card", Make<SOData_Card>,
       R"({"CardDataList": [{"Id": 1, "Name": "弓兵", "CurrentLevel": 1},
                            {"Id": 99999999999999999999, "Name": "盾兵", "CurrentLevel": 1}]})",
       "row 盾兵 (CardDataList[1]), Id: 1e+20 is outside 0 to 999999, so 999999 is used",
       R"("Id":999999)"},
      {"SOData_Card", Make<SOData_Card>,
       R"({"CardDataList": [{"Name": "弓兵", "ActiveSkillCd": -0.5, "CurrentLevel": 1}]})",
       "row 弓兵 (CardDataList[0]), ActiveSkillCd: -0.5 is outside 0 to 600, so 0 is used",
       R"("ActiveSkillCd":0.0)"},
      {"SOData_Card", Make<SOData_Card>,
       R"({"CardDataList": [{"Name": "弓兵", "Attack": -3.5e38, "CurrentLevel": 1}]})",
       "row 弓兵 (CardDataList[0]), Attack: -3.5e+38 is outside 0 to 1000, so 0 is used",
       R"("Attack":0.0)"},
      {"SOData_Level", Make<SOData_Level>,
       R"({"Level_Data_List": [{"level_ID": 1, "level_name": "涿郡起兵", "S_黄巾_弓兵": 1000}]})",
       "row 涿郡起兵 (Level_Data_List[0]), S_黄巾_弓兵: 1000 is outside 0 to 64, so 64 is used",
       R"("S_黄巾_弓兵":64)"},
      {"SOData_Audio", Make<SOData_Audio>,
       R"({"bgmDataLists": [{"audioListName": "BGM", "audioDataList": [{"audioCliName": "曲"}]}],
           "sfxDataLists": [{"audioListName": "UI", "audioDataList": [{"audioCliName": "单击", "volume": 2}]}]})",
       "row UI / 单击 (sfxDataLists[0].audioDataList[0]), volume: 2 is outside 0 to 1, so 1 is "
       "used",
       R"("volume":1.0)"},
      {"SOData_ObjectSpawn", Make<SOData_ObjectSpawn>,
       R"({"ObjectSpawnDataList": [{"Name": "Weapon", "SpawnProbabilities": [1, -3]}]})",
       "row Weapon (ObjectSpawnDataList[0]), SpawnProbabilities[1]: -3 is outside 0 to 1000000, so "
       "0 is used",
       R"("SpawnProbabilities":[1.0,0.0])"},
      {"SOData_Shop", Make<SOData_Shop>, R"({"ShopItems": [{"Price": -1}]})",
       "row ShopItems[0], Price: -1 is outside 0 to 1000000, so 0 is used", R"("Price":0)"},
      {"SOData_Achievement", Make<SOData_Achievement>,
       R"({"AchievementDataList": [{"Name": "桃园结义", "levelScore_3": 3000000000}]})",
       "row 桃园结义 (AchievementDataList[0]), levelScore_3: 3000000000 is outside 0 to "
       "1000000000, so 1000000000 is used",
       R"("levelScore_3":1000000000)"},
      {"SOData_Map", Make<SOData_Map>,
       R"({"mapDatas": [{"MapName": "黄巾之乱", "HighestScore": -7}]})",
       "row 黄巾之乱 (mapDatas[0]), HighestScore: -7 is outside 0 to 1000000000, so 0 is used",
       R"("HighestScore":0)"},
      {"SOData_Enemy", Make<SOData_Enemy>,
       R"({"Enemy_Data_List": [{"Enemy_Name": "黄巾_弓兵", "X": -1e6}]})",
       "row 黄巾_弓兵 (Enemy_Data_List[0]), X: -1000000.0 is outside -100 to 100, so -100 is used",
       R"("X":-100.0)"},
  };
  EditedTables edited;
  for (const BadNumber& each : kBadNumbers) {
    SCOPED_TRACE(each.text);

    const std::unique_ptr<SOData> table =
        edited.Read(each.table, each.make, Completed(each.make, each.text));

    ASSERT_TRUE(table);
    const std::string said = host::Format("{}: {}", edited.File(each.table).string(), each.said);
    EXPECT_THAT(edited.TakeErrors(), ElementsAre(said));
    EXPECT_THAT(Written(*table), HasSubstr(each.kept));
  }
}

TEST(PackagedTables, HoldAnEnemyTroopToAnAttackThatCanEndAFight) {
  struct Case {
    std::string_view camp;
    std::string_view attack;
    std::string_view speed;
    std::string_view said;  // Empty when nothing is.
  };
  const Case kCases[] = {
      {"敌人", "4", "0.75", ""},
      {"敌人", "3.9", "0.75", "Attack: 3.9 is outside 4 to 1000, so 4 is used"},
      {"敌人", "4", "0.7", "AttackSpeed: 0.7 is outside 0.75 to 10, so 0.75 is used"},
      {"敌人", "0", "1", "Attack: 0 is outside 4 to 1000, so 4 is used"},
      {"敌人", "-5", "1", "Attack: -5 is outside 4 to 1000, so 4 is used"},
      {"敌人", R"("9")", "1", R"(Attack: "9" is not a number, so 4 is used)"},
      {"兵", "0", "1", ""},
      {"器", "0", "0", ""},
  };
  EditedTables edited;
  for (const Case& each : kCases) {
    const std::string text = host::Format(
        R"({{"CardDataList": [{{"Name": "兵", "Camp": "{}", "Attack": {}, "AttackSpeed": {},
            "CurrentLevel": 1}}]}})",
        each.camp, each.attack, each.speed);
    SCOPED_TRACE(text);

    ASSERT_TRUE(edited.Read("SOData_Card", Make<SOData_Card>, Completed(Make<SOData_Card>, text)));

    const std::vector<std::string> said = edited.TakeErrors();
    if (each.said.empty()) {
      EXPECT_THAT(said, IsEmpty());
    } else {
      EXPECT_THAT(said, ElementsAre(host::Format("{}: row 兵 (CardDataList[0]), {}",
                                                 edited.File("SOData_Card").string(), each.said)));
    }
  }
}

TEST(PackagedTables, TakeAFieldOfTheWrongKindAsMissingAndSaySo) {
  EditedTables edited;
  const std::unique_ptr<SOData> table =
      edited.Read("SOData_Card", Make<SOData_Card>,
                  Completed(Make<SOData_Card>, R"({"CardDataList": [{"Name": "弓兵", "Attack": "9",
                                                  "Health": 120, "CurrentLevel": 1}]})"));

  ASSERT_TRUE(table);
  const CardData& row = dynamic_cast<SOData_Card&>(*table).CardDataList.at(0);
  EXPECT_EQ(row.Attack, 0);
  EXPECT_EQ(row.Health, 120);
  EXPECT_THAT(edited.TakeErrors(),
              ElementsAre(edited.File("SOData_Card").string() +
                          R"(: row 弓兵 (CardDataList[0]), Attack: "9" is not a number, so its )"
                          "default is used"));
}

TEST(PackagedTables, TellTheFirstFewFindingsInOneLineEachNameCutAtAWholeCharacter) {
  std::string long_name;
  for (int i = 0; i < 50; ++i) long_name += "关";
  const std::string shown = long_name.substr(0, 40 * std::string_view("关").size()) + "…";
  EditedTables edited;

  ASSERT_TRUE(edited.Read(
      "SOData_Shop", Make<SOData_Shop>,
      Completed(Make<SOData_Shop>, host::Format(R"({{"ShopItems": [{{"Name": "{}", "Price": -5}},
                                                {{"Name": "盾", "Price": -7}}], "Items": 1}})",
                                                long_name))));

  // The line has no room left for the third.
  EXPECT_THAT(edited.TakeErrors(),
              ElementsAre(edited.File("SOData_Shop").string() + ": row " + shown +
                          " (ShopItems[0]), Price: -5 is outside 0 to 1000000, so 0 is used; row "
                          "盾 (ShopItems[1]), Price: -7 is outside 0 to 1000000, so 0 is used; and "
                          "1 more"));
}

TEST(PackagedTables, OfManyFaultyRowsTakeOneLine) {
  std::string text = R"({"CardDataList": [)";
  for (int i = 0; i < 10'000; ++i) text += host::Format(R"({{"Id":{0},"Name":"n{0}"}},)", i);
  text.back() = ']';
  text += '}';
  EditedTables edited;

  ASSERT_TRUE(edited.Read("SOData_Card", Make<SOData_Card>, text));

  // Each row lacks all fields but two.
  EXPECT_THAT(
      edited.TakeErrors(),
      ElementsAre(AllOf(HasSubstr(": row n0 (CardDataList[0]), Role: missing, so its default "
                                  "is used; "),
                        EndsWith(host::Format("; and {} more", 10'000 * 24 - 3)))));
}

TEST(PackagedTables, WithoutRowsOrWithAMisspeltListSaySo) {
  EditedTables edited;
  ASSERT_TRUE(edited.Read("SOData_Level", Make<SOData_Level>, R"({"Level_Data_List": []})"));
  EXPECT_THAT(edited.TakeWarnings(),
              ElementsAre(EndsWith("SOData_Level.json: Level_Data_List: no rows")));

  ASSERT_TRUE(edited.Read("SOData_Level", Make<SOData_Level>, R"({"Level_Data_Lists": []})"));
  EXPECT_THAT(edited.TakeErrors(),
              ElementsAre(EndsWith("SOData_Level.json: Level_Data_List: missing, so its default is "
                                   "used; Level_Data_Lists: unknown, so ignored")));
}

TEST(PackagedTables, ThatCannotBeReadAreLeftOutWithOneLine) {
  EditedTables edited;
  for (const std::optional<std::string_view> text :
       {std::optional<std::string_view>(), std::optional<std::string_view>("{"),
        std::optional<std::string_view>(R"([{"CardDataList": []}])")}) {
    SCOPED_TRACE(text.value_or("no file"));

    EXPECT_FALSE(edited.Read("SOData_Card", Make<SOData_Card>, text));

    EXPECT_THAT(edited.TakeErrors(),
                ElementsAre(AllOf(StartsWith(edited.File("SOData_Card").string() + ": "),
                                  EndsWith("; the game goes on without this table"))));
  }
}

// The sources' table as a reader that knows of no range takes it.
std::unique_ptr<SOData> ShippedWithoutRanges(std::string_view name, MakeTable make) {
  std::unique_ptr<SOData> table = make();
  const std::filesystem::path file =
      std::filesystem::path(FENGHUO_ASSET_SOURCES) / "Data/SOData" / host::Format("{}.json", name);
  host::json::ReadWith(TextOf(file), [&](host::Fields& fields) { fields.Visit(*table); });
  return table;
}

TEST(PackagedTables, AreShippedWithEveryNumberInRange) {
  Session session;  // Reads the sources' tables, and fails on any line that it is not given.
  for (const auto& [name, make] : kTables) {
    SCOPED_TRACE(name);
    const std::unique_ptr<SOData> table =
        ReadPackagedTable(host::Format("Data/SOData/{}", name), make());
    ASSERT_TRUE(table);

    EXPECT_EQ(Written(*table), Written(*ShippedWithoutRanges(name, make)));
  }
}

TEST(PackagedTables, HaveARangeForEveryNumber) {
  EditedTables edited;
  for (const auto& [name, make] : kTables) {
    SCOPED_TRACE(name);
    // The shipped rows, each number made absurd. No text of theirs holds one of the marks.
    const std::unique_ptr<SOData> shipped = ShippedWithoutRanges(name, make);
    if (auto* enemies = dynamic_cast<SOData_Enemy*>(shipped.get())) {
      enemies->Enemy_Data_List.emplace_back();
    }
    const std::string absurd = std::regex_replace(
        Written(*shipped), std::regex(R"(([:\[,])-?[0-9][0-9.e+-]*)"), "$011e30");

    const std::unique_ptr<SOData> table = edited.Read(name, make, absurd);

    ASSERT_TRUE(table);
    EXPECT_THAT(Written(*table), Not(HasSubstr("e+30")));
    EXPECT_THAT(edited.TakeErrors(), Not(IsEmpty()));
  }
}

TEST(LevelImport, PutsEachColumnInItsFieldAndReplacesTheOldRows) {
  SOData_Level table;
  Import(table, kHeaderAndLevel);

  Import(table, "\xEF\xBB\xBF" + kHeader +
                    ",备注\r\n 7, 虎牢关,+2,3,4,5,6,7,8,9,10,11,12,13\r\n"
                    "8,,0,0,0,0,0,0,0,0,0,0,0,-0,a note");
  EXPECT_THAT(table.Level_Data_List,
              ElementsAre(Level_Data{7, " 虎牢关", 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 7, 13},
                          Level_Data{.level_ID = 8}));
}

TEST(LevelImport, RefusesAFileWithoutItsHeaderOrWithoutALevelAndKeepsTheRows) {
  const std::string shifted = "关卡,名称,备注" + kHeader.substr(kHeader.find(",黄巾锄头兵"));
  const std::pair<std::string, std::string> refused[] = {
      {"", "the file is empty, where a header and a line for each level are expected"},
      {" \r\n", "the file is empty, where a header and a line for each level are expected"},
      {kHeader + "\r\n", "line 2: there is no level after the header"},
      {shifted + "\n1,起兵,0,0,0,0,0,0,0,0,0,0,0,0,0",
       "line 1: column 3 is \"备注\", where \"黄巾锄头兵\" is expected"},
      {kHeader.substr(0, kHeader.rfind(',')) + "\n1,起兵,0,0,0,0,0,0,0,0,0,0,0,0",
       "line 1: column 14 is missing, where \"董卓\" is expected"},
      {"1,起兵,0,0,0,0,0,0,0,0,0,0,0,0\n2,名,0,0,0,0,0,0,0,0,0,0,0,0",
       "line 1: column 1 is \"1\", where \"关卡\" is expected"},
      {std::string(100'000, 'x') + kHeader.substr(2) + "\n1,起兵,0,0,0,0,0,0,0,0,0,0,0,0",
       "line 1: column 1 is \"" + std::string(40, 'x') + "…\", where \"关卡\" is expected"},
  };
  for (const auto& [csv, reason] : refused) {
    SCOPED_TRACE(csv);
    SOData_Level table;
    Import(table, kHeaderAndLevel);
    EXPECT_THAT([&] { Import(table, csv); }, ThrowsMessage<host::RecordError>(reason));
    EXPECT_THAT(table.Level_Data_List, ElementsAre(Level_Data{1, "起兵"}));
  }
}

TEST(LevelImport, StopsAtAMalformedLineAndGivesItsNumber) {
  for (const char* line :
       {"", "2,短,0,0,0,0,0,0,0,0,0,0,0", "二,名,0,0,0,0,0,0,0,0,0,0,0,0",
        "2,名,0,0,0,,0,0,0,0,0,0,0,0", "2,名,0,0,0,0,0,0,0,0,0,0,0,1.5",
        "2,名,99999999999,0,0,0,0,0,0,0,0,0,0,0", "-2,名,0,0,0,0,0,0,0,0,0,0,0,0",
        "2,名,0,0,0,0,0,0,0,0,0,0,0,65", "2,名,0,-1,0,0,0,0,0,0,0,0,0,0"}) {
    SCOPED_TRACE(line);
    SOData_Level table;
    EXPECT_THAT([&] { Import(table, kHeaderAndLevel + line + "\n3,名,0,0,0,0,0,0,0,0,0,0,0,0"); },
                ThrowsMessage<host::RecordError>(StartsWith("line 3: ")));
    EXPECT_THAT(table.Level_Data_List, SizeIs(1));
  }
}

TEST(LevelImport, RefusesALevelGivenTwiceOrANameThatIsNotUtf8) {
  const std::pair<std::string, std::string> refused[] = {
      {"\n1,再起,0,0,0,0,0,0,0,0,0,0,0,0", "line 3: 关卡 (field 1) is 1, as on line 2"},
      {"\n2,名,0,0,0,0,0,0,0,0,0,0,0,0\n+1,又,0,0,0,0,0,0,0,0,0,0,0,0",
       "line 4: 关卡 (field 1) is 1, as on line 2"},
      {"\n2,\xe8\x99\x8e\xe7\x89\xa2\xff,0,0,0,0,0,0,0,0,0,0,0,0",
       "line 3: 名称 (field 2) is \"虎牢\\xff\", which is not UTF-8"},
      {"\n2,\xe5\x85,0,0,0,0,0,0,0,0,0,0,0,0",
       "line 3: 名称 (field 2) is \"\\xe5\\x85\", which is not UTF-8"},
  };
  for (const auto& [lines, reason] : refused) {
    SCOPED_TRACE(lines);
    SOData_Level table;
    EXPECT_THAT(
        [&] { Import(table, kHeaderAndLevel.substr(0, kHeaderAndLevel.size() - 1) + lines); },
        ThrowsMessage<host::RecordError>(reason));
  }
}

TEST(LevelImport, NamesTheFieldOfANumberOutOfRangeByItsTitleHoweverLarge) {
  const std::pair<const char*, const char*> numbers[] = {
      {"65", "65"},
      {"-1", "-1"},
      {"2000000000", "2000000000"},
      {" 99999999999\r", "99999999999"},
      {"-99999999999999999999", "-99999999999999999999"},
  };
  for (const auto& [field, shown] : numbers) {
    SCOPED_TRACE(field);
    SOData_Level table;
    EXPECT_THAT([&] { Import(table, kHeader + "\r\n1,起兵,0,0,0,0,0,0,0,0,0,0,0," + field); },
                ThrowsMessage<host::RecordError>(
                    host::Format("line 2: 董卓 (field 14) is {}, outside 0 to 64", shown)));
  }
  SOData_Level table;
  Import(table, kHeader + "\n0,起兵,64,0,0,0,0,0,0,0,0,0,0,0\n999999,终,0,0,0,0,0,0,0,0,0,0,0,64");
  EXPECT_THAT(table.Level_Data_List,
              ElementsAre(Level_Data{0, "起兵", 64}, Field(&Level_Data::BOSS董卓, 64)));
}

TEST(LevelImport, WithoutAFileComplainsAndKeepsTheRows) {
  Session session;
  SOData_Level table;
  table.Level_Data_List.resize(2);

  table.UpdateData();

  EXPECT_THAT(session.TakeErrors(), ElementsAre(StartsWith("未能加载 CSV 文件")));
  EXPECT_THAT(session.TakeWarnings(), ElementsAre("No CSV file assigned."));
  EXPECT_THAT(table.Level_Data_List, SizeIs(2));
}

TEST(LevelImport, ThePackagedTableIsUpToDateWithItsSource) {
  const std::filesystem::path assets = FENGHUO_ASSET_SOURCES;
  SOData_Level imported;
  Import(imported, TextOf(assets.parent_path() / imported.CSVFilePath()));
  SOData_Level packaged;
  host::json::ReadWith(TextOf(assets / "Data/SOData/SOData_Level.json"),
                       [&](host::Fields& fields) { fields.Visit(packaged); });

  ASSERT_FALSE(imported.Level_Data_List.empty());
  EXPECT_TRUE(packaged.Level_Data_List == imported.Level_Data_List) << "run level_import";
}

}  // namespace
