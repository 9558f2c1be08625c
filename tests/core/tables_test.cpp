#include "core/tables.h"

#include <gmock/gmock.h>

#include "host/files.h"
#include "support/session.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using testing::ThrowsMessage;

const std::string kHeaderAndLevel = "header\n1,起兵,0,0,0,0,0,0,0,0,0,0,0,0\n";

void Import(SOData_Level& table, std::string csv) {
  table.AssignCSVFile(std::move(csv));
  table.UpdateData();
}

TEST(CardData, AWorkingCopyDropsOnlyTheAttackEffect) {
  const CardData row{.Name = "张飞",
                     .AttackEffect = CardType_AttackEffect::眩晕,
                     .AttackEffectDuration = "2",
                     .Icon = "Art/icon"};

  EXPECT_EQ(row.WorkingCopy(), (CardData{.Name = "张飞", .Icon = "Art/icon"}));
}

TEST(LevelImport, PutsEachColumnInItsFieldAndReplacesTheOldRows) {
  SOData_Level table;
  Import(table, kHeaderAndLevel);

  Import(table,
         "header\r\n 7, 虎牢关,+2,3,4,5,6,7,8,9,10,11,12,13\r\n"
         "8,,0,0,0,0,0,0,0,0,0,0,0,-1,a note");
  EXPECT_THAT(table.Level_Data_List,
              ElementsAre(Level_Data{7, " 虎牢关", 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 7, 13},
                          Level_Data{.level_ID = 8, .BOSS董卓 = -1}));

  Import(table, "header\n");
  EXPECT_THAT(table.Level_Data_List, IsEmpty());
}

TEST(LevelImport, StopsAtAMalformedLineAndGivesItsNumber) {
  for (const char* line : {"", "2,短,0,0,0,0,0,0,0,0,0,0,0", "二,名,0,0,0,0,0,0,0,0,0,0,0,0",
                           "2,名,0,0,0,,0,0,0,0,0,0,0,0", "2,名,0,0,0,0,0,0,0,0,0,0,0,1.5",
                           "2,名,99999999999,0,0,0,0,0,0,0,0,0,0,0"}) {
    SCOPED_TRACE(line);
    SOData_Level table;
    EXPECT_THAT([&] { Import(table, kHeaderAndLevel + line + "\n3,名,0,0,0,0,0,0,0,0,0,0,0,0"); },
                ThrowsMessage<host::RecordError>(StartsWith("line 3: ")));
    EXPECT_THAT(table.Level_Data_List, SizeIs(1));
  }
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
  Import(imported, host::files::Read(assets.parent_path() / imported.CSVFilePath()).text);
  SOData_Level packaged;
  host::json::ReadWith(host::files::Read(assets / "Data/SOData/SOData_Level.json").text,
                       [&](host::Fields& fields) { fields.Visit(packaged); });

  ASSERT_FALSE(imported.Level_Data_List.empty());
  EXPECT_TRUE(packaged.Level_Data_List == imported.Level_Data_List) << "run level_import";
}

}  // namespace
