/*
 * Checks the four save files on disk: their exact text, when they are written, and what becomes of
 * damaged, partial, linked or unwritable ones. The later tests cover the rules of shop, coins,
 * maps and achievements, often through a second launch that reads back what the first one saved.
 * Writes may still be pending after a launch, so tests that look at the files themselves call
 * Flush first. A file that is not used as it stands is kept beside the save with ".bad" added to
 * its name.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <thread>

#include "core/data_manager.h"
#include "core/save_manager.h"
#include "host/random.h"
#include "small_game.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

// Compared byte for byte, so the order of the keys and the form 1.0 matter as well as the values.
constexpr std::string_view kDefaultSound =
    R"({"MusicSoundOff_BGM":false,"MusicSoundOff_SFX":false,)"
    R"("MusicVolume_BGM":1.0,"MusicVolume_SFX":1.0})";

class Saves : public SmallGame {
 protected:
  // One row in each table, so that whole save files can be written out below.
  Saves() {
    WriteTable("Shop", R"({"ShopItems": [
        {"Index": 1, "Name": "剑", "Price": 3, "Description": "利", "Image": "Art/sword"}]})");
    WriteTable("Map", R"({"mapDatas": [{"Id": 1, "MapName": "甲", "NextMaps": ["乙"]}]})");
    WriteTable("Achievement", R"({"AchievementDataList": [
        {"Name": "百战", "levelScore_1": 10, "levelScore_2": 20, "levelScore_3": 30}]})");
  }

  // Asks for the manager at every call, since a launch in the middle of a test replaces it.
  static SaveManager_Shop& Shop() { return *SaveManager::Instance()->Shop; }
  static SaveManager_Other& Sound() { return *SaveManager::Instance()->Other; }
};

TEST_F(Saves, AFirstLaunchWritesTheFourFilesInTheirFormat) {
  // The launch has to create the folder too. This call removes an empty folder and would throw on
  // one with files in it.
  std::filesystem::remove(options.settings.data_dir);
  Launch();

  // Name, price and text come from the table; what the player changes starts at false or 0. A
  // renamed key would be read as missing from existing saves and fall back to its default.
  EXPECT_EQ(SaveText("Shop"),
            R"({"shopItems":[{"Index":1,"Name":"剑","Price":3,"Description":"利",)"
            R"("IsPurchased":false,"Image":"Art/sword"}],"currentCoins":0})");
  EXPECT_EQ(SaveText("Map"),
            R"({"maps":[{"Id":1,"MapName":"甲","NextMaps":["乙"],"IsLocked":false,)"
            R"("IsUnlock":false,"IsComplete":false,"HighestScore":0,"IsGetBounty":false}],)"
            R"("currentUnlockedMaxLevelIndex":0})");
  EXPECT_EQ(SaveText("Achievement"),
            R"({"AchievementDataList":[{"Index":0,"Name":"百战","Description":"",)"
            R"("currentScore":0,"levelScore_1":10,"levelScore_2":20,"levelScore_3":30,)"
            R"("unlocked_Level_1":false,"unlocked_Level_2":false,"unlocked_Level_3":false,)"
            R"("image_Level_0":"","image_Level_1":"","image_Level_2":"","image_Level_3":""}]})");
  EXPECT_EQ(SaveText("Other"), kDefaultSound);
}

TEST_F(Saves, AStartThatChangesNothingWritesNothing) {
  Launch();
  // Compares inode numbers instead of text: a save that is replaced by a new file gets another
  // number even when its bytes are the same.
  const auto file_numbers = [&] {
    std::vector<ino_t> numbers;
    for (const std::string name : {"Shop", "Map", "Achievement", "Other"}) {
      struct stat status {};
      EXPECT_EQ(::stat(SaveFile(name).c_str(), &status), 0) << name;
      numbers.push_back(status.st_ino);
    }
    return numbers;
  };
  host::storage::Flush();
  const std::vector<ino_t> before = file_numbers();

  // The sound settings are applied, and saved, one volume after the other.
  Launch();
  // Without this, a write still pending would go unnoticed.
  host::storage::Flush();
  EXPECT_EQ(file_numbers(), before);
}

TEST_F(Saves, ADamagedFileIsKeptBesideTheDefaultsThatReplaceIt) {
  // From top to bottom: no content, no JSON, JSON that is no object, a text cut off, values of a
  // wrong type or size, bytes that are not UTF-8, and nesting deep enough to exhaust the stack of
  // a recursive parser. The row with 1e300 cannot tell defaults from a value held to its bound, as
  // both give 1.0.
  const std::string damaged[] = {
      "",
      "not JSON",
      "null",
      R"({"MusicVolume_BGM":0.)",
      R"({"MusicVolume_BGM":"loud"})",
      R"({"MusicVolume_BGM":1e300})",
      R"({"MusicSoundOff_SFX":1})",
      "{\"\xff\xfe\":1}",
      R"({"extra":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}",
  };
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text.substr(0, 40));
    WriteSave("Other", text);
    Launch();

    const std::string aside = SaveFile("Other").string() + ".bad";
    EXPECT_EQ(SaveText("Other"), kDefaultSound);
    // Not EXPECT_EQ, which would print some 400,000 characters on failure for the last text.
    EXPECT_TRUE(TextOf(aside) == text);
    // Also clears the way for the next round, which must make a copy of its own.
    EXPECT_TRUE(std::filesystem::remove(aside));
  }
}

TEST_F(Saves, ASaveKeepsItsModeItsLayoutAndItsPlaceThroughAStart) {
  const std::filesystem::path elsewhere = root.path() / "elsewhere";
  const std::string compact = R"({"MusicSoundOff_BGM":false,"MusicSoundOff_SFX":true,)"
                              R"("MusicVolume_BGM":0.5,"MusicVolume_SFX":1.0})";
  // Says the same as the compact text but with spaces, line breaks and 1 in place of 1.0. A start
  // that wrote the settings out again would lose all of these.
  const std::string pretty =
      "{\n  \"MusicSoundOff_BGM\": false,\n  \"MusicSoundOff_SFX\": true,\n"
      "  \"MusicVolume_BGM\": 0.5,\n  \"MusicVolume_SFX\": 1\n}\n";
  std::string crlf;
  for (const char letter : pretty) crlf += letter == '\n' ? "\r\n" : std::string(1, letter);
  const std::string out_of_range = R"({"MusicSoundOff_BGM":false,"MusicSoundOff_SFX":false,)"
                                   R"("MusicVolume_BGM":5,"MusicVolume_SFX":1})";

  // Each row sets up one save and says what must be left of it after a start. The mode is both set
  // before and expected after; 0 stands for a file that does not exist.
  const struct {
    std::string_view what;
    std::optional<std::string> text;  // None: the save is not there.
    mode_t mode;
    std::filesystem::path target;  // Where the save is a link to, if it is one.
    bool kept;                     // Byte for byte.
    std::string told;              // What the one line that is told says, if one is.
  } kCases[] = {
      {"damaged", "not JSON", 0600, {}, false, "kept as ArchiveData_Other.json.bad, defaults used"},
      {"out of range",
       out_of_range,
       0600,
       {},
       false,
       "kept as ArchiveData_Other.json.bad, what it holds is used"},
      {"damaged, behind a link", "not JSON", 0640, elsewhere / "sound.json", false,
       host::Format("kept as {}, defaults used", (elsewhere / "sound.json.bad").string())},
      {"a link into missing folders", std::nullopt, 0, elsewhere / "a/b/sound.json", false,
       host::Format(
           "not saved: it is a link to {}, and no file can be written there (No such file or "
           "directory)",
           (elsewhere / "a/b/sound.json").string())},
      {"indented", pretty, 0644, {}, true, ""},
      {"with a byte order mark", "\xef\xbb\xbf" + pretty, 0644, {}, true, ""},
      {"with CRLF line ends", crlf, 0644, {}, true, ""},
      {"padded to the most bytes a save may hold",
       compact + std::string(host::files::kSave.most_bytes - compact.size(), ' '),
       0644,
       {},
       true,
       ""},
  };
  for (const auto& [what, text, mode, target, kept, told] : kCases) {
    SCOPED_TRACE(what);
    // Ends the game of the previous row before its folders are removed, so that it cannot write
    // into the new ones.
    game.reset();
    std::filesystem::remove_all(options.settings.data_dir);
    std::filesystem::remove_all(elsewhere);
    std::filesystem::create_directories(options.settings.data_dir);
    std::filesystem::create_directories(elsewhere);
    const std::filesystem::path file = target.empty() ? SaveFile("Other") : target;
    // The link is made before the text is written, so the text goes through it into the target,
    // and the mode is then set on the target.
    if (!target.empty()) std::filesystem::create_symlink(target, SaveFile("Other"));
    if (text) {
      WriteSave("Other", *text);
      ASSERT_EQ(::chmod(file.c_str(), mode), 0);
    }

    Launch();
    host::storage::Flush();

    // An absent text never equals a string, so the row without a file has to say that nothing is
    // kept.
    EXPECT_EQ(TextOf(file) == text, kept);
    if (text && !kept) {
      // For a linked save the copy belongs beside the target, not beside the link.
      EXPECT_EQ(TextOf(file.string() + ".bad"), *text);
    }
    struct stat status {};
    // The replacement must take over the mode of the file it replaces, such as 0600, and not the
    // default of a new file.
    EXPECT_EQ(::stat(file.c_str(), &status) == 0 ? status.st_mode & 07777 : 0, mode);
    EXPECT_EQ(std::filesystem::is_symlink(SaveFile("Other")), !target.empty());
    // The missing folders behind a link must not be created just to save there.
    EXPECT_FALSE(std::filesystem::exists(elsewhere / "a"));
    if (told.empty()) {
      EXPECT_THAT(game->TakeNotices(), IsEmpty());
    } else {
      EXPECT_THAT(game->TakeNotices(), ElementsAre(EndsWith(told)));
    }
    game->TakeWarnings();
  }
}

TEST_F(Saves, AMissingKeyTakesItsDefault) {
  // The unknown key is ignored, and the absent list of items is filled from the shop table.
  WriteSave("Shop", R"({"currentCoins":8,"unknown":1})");
  WriteSave("Other", R"({"MusicVolume_SFX":0.25})");
  Launch();

  EXPECT_EQ(Shop().GetData_CurrentCoins(), 8);
  EXPECT_TRUE(Shop().GetData_StroeItemData("剑"));
  EXPECT_EQ(Sound().GetData().MusicVolume_BGM, 1);
  EXPECT_EQ(Sound().GetData().MusicVolume_SFX, 0.25f);
}

TEST_F(Saves, AnUnreadableFileIsLeftAloneAndTheDefaultsNeverChangeTheTable) {
  // At price 0 the item can be bought with no coins, so the failing save is the one thing that
  // stops the purchase.
  WriteTable("Shop", R"({"ShopItems": [{"Name": "赠礼", "Price": 0}]})");
  // A link to itself cannot be opened by any user, whereas file permissions would not hold back
  // root.
  std::filesystem::create_symlink(SaveFile("Shop"), SaveFile("Shop"));
  Launch();
  game->TakeWarnings();

  Shop().SetData_PurchaseShopItem("赠礼");

  EXPECT_THAT(game->TakeWarnings(), Contains(HasSubstr("not saved")));
  EXPECT_TRUE(std::filesystem::is_symlink(SaveFile("Shop")));
  // A purchase that could not be saved does not count, and the row in the table stays as loaded,
  // so the defaults must be a copy of it.
  EXPECT_FALSE(Shop().GetData_StroeItemData("赠礼").value().IsPurchased);
  EXPECT_FALSE(DataManager::Instance()->SOData_Shop->ShopItems.at(0).IsPurchased);
}

TEST_F(Saves, ARunWithoutTheShopTableDoesNotEmptyTheShopForGood) {
  const std::filesystem::path away = root.path() / "away";
  std::filesystem::rename(TableFile("Shop"), away);
  Launch();
  EXPECT_THAT(game->TakeErrors(), Contains("加载数据 SOData_Shop 失败"));
  EXPECT_THAT(Shop().GetShopItems(), IsEmpty());

  // The run without the table must not leave an empty list behind that would pass for the player's
  // real shop now.
  std::filesystem::rename(away, TableFile("Shop"));
  Launch();
  EXPECT_TRUE(Shop().GetData_StroeItemData("剑"));
}

TEST_F(Saves, AKillInTheMiddleOfWritingLeavesAWholeFile) {
  Launch();
  host::Random random(1);
  int kills_after_a_write = 0;
  // Goes on until 40 kills have come after a finished write, with 1000 rounds as the limit for a
  // slow machine.
  for (int round = 1; round <= 1000 && kills_after_a_write < 40; ++round) {
    // Each a volume of its own, within the range of volumes.
    const SaveData_Other written{.MusicVolume_BGM = static_cast<float>(round) / 1000};
    // Nothing may be pending when the process is copied, so that the file changes through the
    // child's own writes alone.
    host::storage::Flush();
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      alarm(10);  // Never outlives a test that has died.
      while (true) Sound().SaveData(written);
    }
    // A random wait of up to 20 milliseconds lets the kill fall at different points of a write.
    std::this_thread::sleep_for(std::chrono::microseconds(random.Int(0, 20'000)));
    kill(writer, SIGKILL);
    // Waits until the child is really gone; reading earlier could race with its last write.
    waitpid(writer, nullptr, 0);

    const auto saved = SaveSystem::Load<SaveData_Other>(Sound().SaveFileName());
    // The file may hold the value of this round or of an earlier one, but it must always load.
    ASSERT_TRUE(saved) << "round " << round;
    if (saved->MusicVolume_BGM == written.MusicVolume_BGM) ++kills_after_a_write;
  }
  // Had every child died before its first write, the loads above would have proved nothing.
  EXPECT_GT(kills_after_a_write, 0);
}

TEST_F(Saves, NumbersOutOfRangeAreHeldToTheirBoundsAndTheFileIsKept) {
  struct Case {
    std::string sound;
    std::string_view kept;  // Empty when the file is as it should be.
  };
  // The bounds 0 and 1 are themselves allowed, so the first file stays. In the second, 1e39 is
  // more than a float can hold and becomes 1.0, while the valid 0.5 beside it is kept. In the
  // third, -5 becomes 0.0 and 1.01 becomes 1.0.
  const Case kCases[] = {
      {R"({"MusicSoundOff_BGM":false,"MusicSoundOff_SFX":false,"MusicVolume_BGM":0,"MusicVolume_SFX":1})",
       ""},
      {R"({"MusicSoundOff_BGM":false,"MusicSoundOff_SFX":false,"MusicVolume_BGM":1e39,"MusicVolume_SFX":0.5})",
       R"("MusicVolume_BGM":1.0,"MusicVolume_SFX":0.5)"},
      {R"({"MusicSoundOff_BGM":false,"MusicSoundOff_SFX":false,"MusicVolume_BGM":-5,"MusicVolume_SFX":1.01})",
       R"("MusicVolume_BGM":0.0,"MusicVolume_SFX":1.0)"},
  };
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.sound);
    WriteSave("Other", each.sound);
    Launch();

    const std::filesystem::path aside = SaveFile("Other").string() + ".bad";
    EXPECT_EQ(std::filesystem::exists(aside), !each.kept.empty());
    if (each.kept.empty()) continue;
    EXPECT_EQ(TextOf(aside), each.sound);
    EXPECT_THAT(SaveText("Other"), HasSubstr(each.kept));
    // A copy left here would spoil the check for existence in the next round.
    std::filesystem::remove(aside);
  }

  WriteSave("Shop", R"({"shopItems":[],"currentCoins":-100})");
  Launch();
  EXPECT_EQ(Shop().GetData_CurrentCoins(), 0);
  EXPECT_EQ(TextOf(SaveFile("Shop").string() + ".bad"), R"({"shopItems":[],"currentCoins":-100})");
}

TEST_F(Saves, AnItemIsBoughtOnceAndOnlyWithEnoughCoins) {
  Launch();
  // The sword costs 3, so 2 coins are one too few. Neither this purchase nor that of an unknown
  // item may change the file.
  Shop().SaveCoinCount(2);
  const std::string before = SaveText("Shop");
  Shop().SetData_PurchaseShopItem("剑");
  Shop().SetData_PurchaseShopItem("无此物");
  EXPECT_EQ(SaveText("Shop"), before);

  Shop().SetData_IncreaseCurrentCoin(1);
  Shop().SetData_PurchaseShopItem("剑");
  EXPECT_EQ(Shop().GetData_CurrentCoins(), 0);

  // With 5 coins the price could be paid again, so the balance after the restart shows that the
  // saved purchase blocks a second one.
  Shop().SaveCoinCount(5);
  Launch();
  Shop().SetData_PurchaseShopItem("剑");
  EXPECT_TRUE(Shop().GetData_StroeItemData("剑").value().IsPurchased);
  EXPECT_EQ(Shop().GetData_CurrentCoins(), 5);
}

TEST_F(Saves, CoinsNeitherOverflowNorFallBelowZero) {
  Launch();
  // INT_MAX - 1 plus 5 would overflow an int; the sum must stop at INT_MAX instead.
  Shop().SaveCoinCount(INT_MAX - 1);
  Shop().SetData_IncreaseCurrentCoin(5);
  EXPECT_EQ(Shop().GetData_CurrentCoins(), INT_MAX);

  Shop().SaveCoinCount(2);
  Shop().SetData_DecreaseCurrentCoin(3);
  EXPECT_EQ(Shop().GetData_CurrentCoins(), 0);
}

TEST_F(Saves, CompletingAMapUnlocksTheNextOnesThatAreNotComplete) {
  // 甲 leads to a name without a map, to a locked map and to one already complete. The unknown name
  // stands first, so it must not keep the others from being handled.
  WriteTable("Map", R"({"mapDatas": [
      {"Id": 1, "MapName": "甲", "NextMaps": ["无", "乙", "丙"], "IsUnlock": true},
      {"Id": 2, "MapName": "乙", "IsLocked": true},
      {"Id": 3, "MapName": "丙", "IsComplete": true}]})");
  Launch();
  SaveManager_Map& maps = *SaveManager::Instance()->Map;

  maps.SetData_CompleteLevel("甲", 70);
  // A worse second result must not lower the best score of 70.
  maps.SetData_CompleteLevel("甲", 50);
  maps.SetData_CompleteLevel("无", 90);

  const GameMapData first = maps.GetData_MapDataByName("甲").value();
  const GameMapData second = maps.GetData_MapDataByID(2).value();
  // Completing a map clears its unlocked flag, so the two flags are not set together.
  EXPECT_TRUE(first.IsComplete && !first.IsUnlock);
  EXPECT_EQ(first.HighestScore, 70);
  EXPECT_TRUE(second.IsUnlock && !second.IsLocked);
  EXPECT_FALSE(maps.GetData_MapDataByID(3).value().IsUnlock);
  EXPECT_FALSE(maps.GetData_MapDataByID(4));
  EXPECT_EQ(maps.LoadData().currentUnlockedMaxLevelIndex, 1);
}

TEST_F(Saves, AnAchievementHoldsTheHighestTierThatItsScoreReaches) {
  Launch();
  SaveManager_Achievement& saves = *SaveManager::Instance()->Achievement;

  const struct {
    int change, score, tier;
  } steps[] = {{9, 9, 0}, {26, 35, 3}, {1, 36, 3}, {-21, 15, 1}, {5, 20, 2}, {-99, 0, 2}};
  for (const auto& [change, score, tier] : steps) {
    SCOPED_TRACE(score);
    if (change > 0) {
      saves.SetData_AccomplishmentScore_Increase("百战", change);
    } else {
      // Decrease takes the amount as a positive number, so -21 is passed as 21.
      saves.SetData_AccomplishmentScore_Decrease("百战", -change);
    }
    const AchievementData entry = saves.GetData_AccomplishmentData("百战").value();
    EXPECT_EQ(saves.GetData_CurrentAccomplishmentScore("百战"), score);
    EXPECT_THAT(
        (std::array{entry.unlocked_Level_1, entry.unlocked_Level_2, entry.unlocked_Level_3}),
        ElementsAre(tier == 1, tier == 2, tier == 3));
  }

  // An unknown name adds no entry, and its score reads as 0.
  saves.SetData_AccomplishmentScore_Increase("无", 5);
  EXPECT_EQ(saves.GetData_CurrentAccomplishmentScore("无"), 0);
}

}  // namespace
