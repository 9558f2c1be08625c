// What the HUD shows as a campaign goes on, and the panels that cover it.
#include <gmock/gmock.h>

#include <fstream>
#include <optional>

#include "battle/board/placement_grid_cel_controller.h"
#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/messages.h"
#include "host/controls.h"
#include "host/image.h"
#include "host/time.h"
#include "hud_view.h"
#include "ui/hud/card_information.h"

namespace {

using namespace hud;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The shown page of level icons: 'v' completed, '*' selected, '.' ahead.
std::string Progress() {
  // The first page is used whenever the lookup finds it, otherwise the second, so level 9 reads as
  // the first icon of a new page.
  const host::Object* first_page = host::FindObject("LevelList_1_8");
  std::string marks;
  for (const auto* icon : (first_page ? *first_page : Game::Widget("LevelList_9_16")).children()) {
    // The checks are independent: an icon that is both selected and completed adds two marks,
    // which makes the string too long and fails the comparison.
    if (icon->child(0).active()) marks += '*';
    if (icon->child(2).active()) marks += 'v';
    if (!icon->child(0).active() && !icon->child(2).active()) marks += '.';
  }
  return marks;
}

// Each bool counts as 0 or 1, so the sum is the number of hearts in view.
int Hearts() { return InView("P_血量/1") + InView("P_血量/2") + InView("P_血量/3"); }

// Needs a game in preparation with an otherwise empty field, because the wave is lost only when
// its single hero is gone. The hero reference is dead after the destroy call, and the step lets
// the battle notice the loss.
void LoseWave(Game& game) {
  const CharacterData& hero = game.Place("弓兵", {0, 0});
  game.StartFight();
  host::Destroy(hero.object());
  game.Step();
}

TEST(Hud, TheFightStartsOnlyWithAHeroOnTheField) {
  Game game = Game::InPreparation();
  CharacterData& hero = game.Place("关羽", {-2, 0});
  game.Wait(kSlideSeconds);
  game.Click(kStart);
  EXPECT_FALSE(IsFighting());

  // Between the bench and the board's first column he counts toward the field, but is not on it.
  hero.object().SetPosition({-0.4f, 0, 0});
  // The count is already 1 here while the start is still refused, so the button cannot rely on
  // this count alone.
  EXPECT_EQ(CountFieldedHeroes(), 1);
  game.Click(kStart);
  EXPECT_FALSE(IsFighting());
  // He goes back to his bench cell because the drag below presses the pointer there.
  hero.object().SetPosition({-2, 0, 0});

  game.DragHero({-2, 0}, {0, 0});
  game.Wait(kSlideSeconds);
  game.Click(kStart);
  EXPECT_TRUE(IsFighting());
  // The sounds of all three clicks are taken together, so exactly one of this sound means the two
  // refused clicks did not play it.
  EXPECT_THAT(game.TakeSounds(), Contains("交互").Times(1));
  EXPECT_FALSE(InView(kShop));
}

// Each case starts a whole game from its own copy of the assets with one table removed or
// replaced, then checks the banner, the errors and the way back to the menu.
TEST(Hud, WithoutTheCardsOrTheLevelsTheBattleSaysSoAndThePlayerCanOnlyLeave) {
  struct Case {
    std::string_view table;
    std::optional<std::string_view> text;  // None: the file is missing.
    std::string_view banner;
  };
  constexpr std::string_view kNobody = "缺少可招募的武将\n无法开战";
  for (const Case& with :
       {Case{"SOData_Card", std::nullopt, "缺少卡牌数据\n无法开战"},
        Case{"SOData_Card", R"({"CardDataList": []})", "缺少卡牌数据\n无法开战"},
        Case{"SOData_Level", std::nullopt, "缺少关卡数据\n无法开战"},
        Case{"SOData_Level", R"({"Level_Data_List": []})", "缺少关卡数据\n无法开战"},
        // Enemies and a prop, which is dropped on a hero; and a hero whose id the shop never draws.
        Case{"SOData_Card",
             R"({"CardDataList": [{"Id": 10031, "Name": "拒马", "Camp": "器"},
                                  {"Id": 10001, "Name": "黄巾_弓兵", "Camp": "敌人"}]})",
             kNobody},
        Case{"SOData_Card", R"({"CardDataList": [{"Id": 10033, "Name": "关羽", "Camp": "蜀"}]})",
             kNobody}}) {
    // A missing table has no text to show, so its name labels the case instead.
    SCOPED_TRACE(with.text.value_or(with.table));
    const TempDir assets;
    std::filesystem::copy(FENGHUO_ASSET_SOURCES, assets.path(),
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path table =
        assets.path() / host::Format("Data/SOData/{}.json", with.table);
    std::filesystem::remove(table);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the game loads it. Without a text the table stays removed.
    if (with.text) std::ofstream(table) << *with.text;
    Game game = Game::InMenu(
        {.settings = {.asset_dir = assets.path(), .debug = true}, .frame_seconds = 0.1f});
    // Taking the errors here also empties the record, so the check after the battle begins sees
    // only what was reported since.
    const std::vector<std::string> errors = game.TakeErrors();
    if (!with.text) {
      EXPECT_THAT(errors, Contains(HasSubstr(with.table)).Times(3));
    }

    game.Click("Main/Button/Play");
    game.Wait(3);
    // A table that loads but offers nobody is told as the battle begins, in one line.
    if (with.banner == kNobody) {
      // ElementsAre demands this one error and no other, so a message repeated for each draw of
      // the shop would fail.
      EXPECT_THAT(game.TakeErrors(),
                  ElementsAre(HasSubstr("SOData_Card.json: no card with an id from 10001 to 10032 "
                                        "is a hero or a soldier")));
    }
    game.Click("Debug/Skip");  // Not even to a later level.
    // A minute of game time gives a battle that wrongly went on the chance to open the shop or
    // send enemies.
    game.Wait(60);
    EXPECT_THAT(game.TextsOnScreen(),
                testing::IsSupersetOf(std::vector<std::string>{
                    std::string(with.banner), "点右上角的暂停键，再点「返回主菜单」"}));
    EXPECT_FALSE(InView(kShop));
    EXPECT_THAT(Game::Enemies(), IsEmpty());

    game.Click(kPause);
    game.Click("Paue/Button/Button_ReturnMenu");
    game.Step(3);
    EXPECT_EQ(host::scenes::CurrentName(), "Menu");
  }
}

// One campaign runs through all the rows, which works because the map yields its levels in
// ascending order. Level 8 shows seven completed icons and the selected one, level 9 opens the
// second page, and 17 lies past the last icon, so all eight are completed.
TEST(Hud, TheProgressBarFollowsTheCampaignToTheWinPanel) {
  Game game = Game::InPreparation({.frame_seconds = 0.1f});
  const std::map<int, std::string> kExpected{{1, "*......."}, {2, "v*......"},  {8, "vvvvvvv*"},
                                             {9, "*......."}, {10, "v*......"}, {17, "vvvvvvvv"}};
  for (const auto& [level, marks] : kExpected) {
    // Runs no skip for level 1 and as many as needed for the others. Checking the panel before
    // each skip proves that it has not appeared by level 16.
    while (Game::Battle().CurrentGameLevel < level) {
      EXPECT_FALSE(InView("Win"));
      Game::Battle().Skip_Game_state();
      ASSERT_TRUE(game.AwaitPreparation());
    }
    EXPECT_EQ(Progress(), marks) << "level " << level;
  }
  EXPECT_TRUE(InView("Win"));
}

// The first two losses lead back to preparation with 2 and then 1 heart. The selected level stays
// the first, since a lost wave does not advance the campaign.
TEST(Hud, EachLostWaveCostsAHeartAndTheLastBringsTheLosePanel) {
  Game game = Game::InPreparation({.frame_seconds = 0.1f});
  for (const int hearts : {2, 1}) {
    LoseWave(game);
    ASSERT_TRUE(game.AwaitPreparation());
    EXPECT_EQ(Hearts(), hearts);
    EXPECT_EQ(Population(), "人口(0/4)");
    EXPECT_EQ(Progress(), "*.......");
  }

  // No preparation is awaited after the third loss, because the panel must already be up when
  // LoseWave returns.
  LoseWave(game);
  EXPECT_TRUE(InView("Lose"));
  EXPECT_FALSE(InView("MainPlay"));
}

// Every way starts from three fielded heroes in a new game, so the expected number is 3 less those
// who left. The limit of 4 stays the same throughout.
TEST(Hud, ThePopulationForgetsAHeroHoweverHeLeavesTheField) {
  const struct {
    std::string_view way;
    std::function<void(Game&)> leave;
    std::string_view population;
  } kWays[] = {
      {"sold",
       [](Game& game) {
         // Holding the hero brings in the sell zone. The wait lets it finish sliding, since
         // CentreOf measures where it is at that moment.
         game.Press(Game::PointOf({1, 1}));
         game.Wait(kSlideSeconds);
         game.MoveTo(CentreOf(kSellZone));
         game.Release();
       },
       "人口(2/4)"},
      {"merged",
       [](Game& game) {
         // The two copies of the same hero become one, so 3 heroes turn into 2.
         game.DragHero({1, 1}, {2, 3});
       },
       "人口(2/4)"},
      // At 0 health 典韦 fights on until the wave is won; the preparation that follows ends him.
      {"fallen after a won wave",
       [](Game& game) {
         game.StartFight();
         CharacterData& last_stand = *Game::Heroes()[0];
         // The damage equals his full health, which brings him to exactly 0 without ending the
         // wave.
         last_stand.HitDamageCalcukate(last_stand.Card().Health);
         game.ClearField();
         // A failed assertion in this lambda leaves only the lambda, so the population check after
         // it still runs.
         ASSERT_TRUE(game.AwaitPreparation());
         ASSERT_EQ(Game::Heroes().size(), 2u);
       },
       "人口(2/4)"},
      {"restarted",
       [](Game& game) {
         // A restart drops all three heroes, hence 0 and not 2.
         game.Click(kPause);
         game.Click("Paue/Button/Button_Restart");
         game.Step(3);
         ASSERT_TRUE(game.AwaitPreparation());
       },
       "人口(0/4)"},
  };

  for (const auto& [way, leave, population] : kWays) {
    SCOPED_TRACE(way);
    Game game = Game::InPreparation({.frame_seconds = 0.1f});
    game.Place("典韦", {0, 0});
    game.Place("关羽", {1, 1});
    game.Place("关羽", {2, 3});
    ASSERT_EQ(Population(), "人口(3/4)");

    leave(game);
    // The label is read only after one more frame, so that it has caught up with the hero's
    // leaving.
    game.Step();
    EXPECT_EQ(Population(), population);
  }
}

// The second hero stands on the bench, at x = -2, and the bond holds all the same.
TEST(Hud, ABondShowsItselfForAMomentAndAgainUnderThePointer) {
  constexpr std::string_view kBonds = "P_羁绊/Image";
  Game game = Game::InPreparation();
  game.Place("孙策", {0, 0});
  game.Wait(kSlideSeconds);
  EXPECT_FALSE(InView(kBonds));

  game.Place("周瑜", {-2, 0});
  game.Wait(kSlideSeconds);
  EXPECT_TRUE(InView("Text/T_汉东双壁"));
  EXPECT_FALSE(InView("Text/T_桃园结义"));
  // With the slide before it this makes 1.8 seconds, still inside the two. The next 0.6 bring it
  // to 2.4, which covers the two seconds and the slide out.
  game.Wait(1.4f);
  EXPECT_TRUE(InView(kBonds));  // For two seconds.
  game.Wait(0.6f);
  EXPECT_FALSE(InView(kBonds));

  game.MoveTo(CentreOf("P_羁绊/Tab"));
  // Longer than the two seconds of the first showing, so only the pointer can be keeping the panel
  // open.
  game.Wait(3);
  EXPECT_TRUE(InView(kBonds));
  game.MoveTo(CentreOf(kShop));
  game.Wait(kSlideSeconds);
  EXPECT_FALSE(InView(kBonds));
}

TEST(Hud, EachBondLightsItsOwnLabel) {
  // The pairs are written out because a label cannot be derived from its flag: IsPartner_江东双壁
  // lights T_汉东双壁.
  const std::pair<bool GamePlayManager::*, const char*> kLabels[] = {
      {&GamePlayManager::IsPartner_三国鼎立, "T_三国鼎立"},
      {&GamePlayManager::IsPartner_红颜劫, "T_红颜劫"},
      {&GamePlayManager::IsPartner_江东双壁, "T_汉东双壁"},
      {&GamePlayManager::IsPartner_宿命对决, "T_宿命对决"},
      {&GamePlayManager::IsPartner_官渡双雄, "T_官渡双雄"},
      {&GamePlayManager::IsPartner_桃园结义, "T_桃园结义"}};
  Game game = Game::InPreparation();

  for (const auto& [holds, label] : kLabels) {
    Game::Battle().*holds = true;
    game.Step();
    EXPECT_THAT(ActiveChildren(Game::Widget("P_羁绊/Image/Text")), ElementsAre(label));
    // The flag is cleared before the next turn, or two labels would be lit and ElementsAre would
    // fail.
    Game::Battle().*holds = false;
  }
}

TEST(Hud, TheDetailsShowTheHeldHerosNumbersRoleAndExperience) {
  Game game = Game::InPreparation();
  // The reference is to the placed hero's own card, so the values written below are the ones the
  // panel reads.
  CardData& card = game.Place("关羽", {0, 0}).Card();
  card.Role = CardType_Role::护卫;
  card.Health = 120;
  card.Attack = 7;
  card.AttackSpeed = 1.5f;
  card.ActiveSkillCd = 6 * 0.8f;
  card.ActiveSkillAttack = 30;
  card.CurrentLevelExperience = 1;

  // With 1 experience already held, levels 1 and 2 each lack 1 more and level 3 lacks 3.
  for (const auto& [level, needed] : {std::pair{1, 1}, {2, 1}, {3, 3}}) {
    card.CurrentLevel = level;
    // Each tap opens the details anew, so they pick up the level just written.
    game.TapCell({0, 0});
    EXPECT_EQ(TextAt("Text/Text_经验"), host::Format("距离升级所需经验：{}", needed));
  }
  // This press is not released, which keeps the panel open while its texts are read.
  game.Press(Game::PointOf({0, 0}));
  game.Wait(kSlideSeconds);

  EXPECT_THAT(game.TextsOnScreen(),
              testing::IsSupersetOf({"生命值：120", "攻击力：7", "攻击速度：1.5",
                                     "技能冷却时间：4.8", "技能伤害：30"}));
  EXPECT_THAT(ActiveChildren(Game::Widget("Image_Role")), ElementsAre("I_护卫"));
  EXPECT_EQ(Game::Widget("CharacterImage").Get<host::Image>().sprite, card.Icon);
}

// Follows the hint through its three steps: take a card, move the hero off the bench, start the
// fight.
TEST(Hud, TheHintTellsANewPlayerTheNextStep) {
  Game game = Game::InPreparation();
  EXPECT_THAT(TextAt("Hint/Text"), HasSubstr("卡牌"));
  game.Place("关羽", {-2, 0});
  EXPECT_THAT(TextAt("Hint/Text"), HasSubstr("不会出战"));
  game.DragHero({-2, 0}, {0, 0});
  game.Step();
  EXPECT_THAT(TextAt("Hint/Text"), HasSubstr("开始战斗"));
}

constexpr std::string_view kStranded = "无将可用，金币不足：点右上角的暂停键，再点「重新开始」";

// A refresh costs 1 coin, a soldier 2 and a hero 3. With 3 coins and an empty row a refresh leaves
// 2, enough for a soldier; with 2 coins it leaves 1, enough for nobody. A prop does not help, as
// it needs a hero to carry it.
TEST(Hud, TheHintSaysToStartAgainOnlyWhenNoHeroCanBeHadAtAll) {
  const struct {
    std::string_view what;
    int coins;
    std::vector<std::string_view> offers;
    bool benched;
    bool stranded;
  } kCases[] = {
      {"a refresh leaves enough for a soldier", 3, {}, false, false},
      {"a refresh leaves too little for a soldier", 2, {}, false, true},
      {"a soldier on offer, at its price", 2, {"弓兵"}, false, false},
      {"only a hero on offer, above the coins", 2, {"关羽"}, false, true},
      {"a prop on offer, with nobody to carry it", 2, {"拒马"}, false, true},
      {"a hero on the bench", 0, {}, true, false},
      {"no coin", 0, {"弓兵"}, false, true},
  };
  for (const auto& with : kCases) {
    SCOPED_TRACE(with.what);
    Game game = Game::InPreparation();
    // Coins and offers are written directly, because clicking through the shop would draw random
    // cards.
    Game::Board().CurrentCion = with.coins;
    std::vector<host::Object*> offers = Game::Widget(kOffers).children();
    for (std::size_t i = 0; i < offers.size(); ++i) {
      // Offers beyond the case's list are hidden, so an empty list stands for a row that is sold
      // out.
      offers[i]->SetActive(i < with.offers.size());
      if (i < with.offers.size()) {
        offers[i]->Get<CardInformation>().InitializeCardData(Game::Row(with.offers[i]), 1);
      }
    }
    if (with.benched) game.Place("关羽", {-2, 0});
    game.Step();
    // Comparing the two truth values tests both directions at once: the hint must appear when
    // stranded and must not otherwise.
    EXPECT_EQ(TextAt("Hint/Text") == kStranded, with.stranded) << TextAt("Hint/Text");
  }
}

TEST(Hud, APlayerWhoHasSpentEveryCoinWithNobodyToFightIsToldToStartAgain) {
  Game game = Game::InPreparation();
  // A battle starts with 15 coins and each refresh takes one, so the last click leaves 0.
  for (int coin = 0; coin < 15; ++coin) game.Click(kRefresh);
  ASSERT_EQ(Coins(), "X 0");
  EXPECT_EQ(TextAt("Hint/Text"), kStranded);

  game.Click(kPause);
  game.Click("Paue/Button/Button_Restart");
  game.Step(3);
  ASSERT_TRUE(game.AwaitPreparation());
  EXPECT_EQ(Coins(), "X 15");
  EXPECT_THAT(TextAt("Hint/Text"), HasSubstr("卡牌"));
}

// Brings up as much as possible at once: the debug tools, a held hero, the start of the next level
// and the notice about missing coins. No cell may be covered by any of it.
TEST(Hud, NoWidgetTakesThePointerOverACell) {
  Game game = Game::InPreparation({.settings = {.debug = true}});
  game.Place("关羽", {0, 0});
  game.Press(Game::PointOf({0, 0}));
  Game::Battle().Skip_Game_state();
  VeskEGamePlay::ReadyState_Card_金币不够::SendEventMessage();

  // The cells are probed at once and again 0.4 and 0.8 seconds later, to catch widgets that are
  // still sliding.
  for (int moment = 0; moment < 3; ++moment, game.Wait(kSlideSeconds)) {
    for (const auto* cell : host::FindComponents<PlacementGridCelController>()) {
      const host::Vec3 at = cell->object().position();
      // Two opposite corners are probed for each cell, just inside its half width of 0.5 so that
      // the point does not fall on a neighbour.
      for (const float corner : {-0.49f, 0.49f}) {
        ASSERT_EQ(host::Surface::At(Game::PointOf({at.x + corner, at.z + corner})), nullptr);
      }
    }
  }
}

TEST(Hud, EveryCardsTextsFitTheDetailsPanel) {
  // Every character is taken to be a full square, and a line a little higher.
  constexpr float kLinePitch = 1.25f;
  // In UTF-8 every byte after a character's first has 10 as its top bits. Counting the other bytes
  // counts characters: 攻击力 takes nine bytes and counts as three.
  const auto starts_character = [](char byte) { return (byte & 0xc0) != 0x80; };
  Game game = Game::InPreparation();

  for (const CardData& card : DataManager::Instance()->SOData_Card->CardDataList) {
    if (card.Camp == CardType_Camp::敌人) continue;
    // The selection has to be set first, since the message that follows opens the panel for
    // whatever is selected.
    Game::Board().SetData_Select(card.Name, 0, card.Icon, nullptr);
    VeskEGamePlay::ReadyState_HeroUp::SendEventMessage();

    for (const host::Label* label : Game::Widget(kDetails).GetAll<host::Label>()) {
      if (!label->style.wrap) continue;
      // The label's box measured in characters. A box of 200 by 100 with text size 20 gives 10 by
      // 5, so 10 characters on each of 5 / 1.25 = 4 lines, room for 40.
      const host::Vec2 room = label->object().size / label->style.size;
      EXPECT_LE(std::ranges::count_if(label->text, starts_character),
                static_cast<int>(room.x) * static_cast<int>(room.y / kLinePitch))
          << card.Name << ": " << label->text;
    }
  }
}

// A plain click sound is played as the yardstick, and the sale must come out exactly as loud. The
// volume is moved to 0.25 first so that a sale ignoring the setting would stand out.
TEST(Hud, TheSaleIsAsLoudAsTheOtherEffects) {
  Game game = Game::InPreparation();
  game.Place("关羽", {0, 0});
  AudioManager::Instance()->SetSFXVolume(0.25f);
  game.Press(Game::PointOf({0, 0}));
  game.Wait(kSlideSeconds);
  game.MoveTo(CentreOf(kSellZone));
  // Drops the sounds of picking the hero up, leaving only the sale and the click to compare.
  game.TakeSounds();
  game.Release();
  PlayUISound("单击");

  std::vector<float> levels;
  // Read from the engine and not through game.TakeSounds, because the loudness is needed and not
  // just the name.
  for (const host::SoundCommand& sound : game.engine().TakeSounds()) {
    if (sound.clip) levels.push_back(sound.gain * sound.scale);
  }
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[0], levels[1]);
}

TEST(PausePanel, HoldsTheFightUntilItIsClosed) {
  Game game = Game::InPreparation();
  const CharacterData& hero = game.Place("关羽", {0, 0});
  game.StartFight();
  game.Wait(0.5f);
  game.TakeSounds();

  game.Click(kPause);
  // A copy of the position, so it keeps the old value once the hero moves again.
  const host::Vec3 paused_at = hero.position();
  game.Wait(1);
  EXPECT_EQ(hero.position(), paused_at);
  EXPECT_THAT(game.TakeSounds(), testing::IsSupersetOf({"暂停", "单击"}));

  // The click lands on the slider's centre, which sets half volume.
  game.Click("Paue/Panel/MusicVolume/BGMImage/Slider");
  EXPECT_NEAR(AudioManager::Instance()->CurrentVolume_BGM, 0.5f, 0.01f);

  game.Click(kResume);
  // Nothing else may have sounded since the last check, so the click on the slider has to be
  // silent too.
  EXPECT_THAT(game.TakeSounds(), ElementsAre("解除暂停"));
  game.Wait(0.5f);
  EXPECT_NE(hero.position(), paused_at);
  EXPECT_TRUE(InView("MainPlay"));
}

// The battle is paused before the messages arrive, so the end panels must set the clock running
// again. A second win message is silent, yet a loss after it still sounds.
TEST(EndPanels, SoundOnceAndLetTheClockRun) {
  Game game = Game::InPreparation();
  game.Click(kPause);
  game.TakeSounds();

  VeskEGameManager::ChangeToWinState::SendEventMessage();
  VeskEGameManager::ChangeToWinState::SendEventMessage();
  VeskEGameManager::ChangeToOverState::SendEventMessage();

  EXPECT_THAT(game.TakeSounds(), ElementsAre("游戏胜利", "游戏失败"));
  EXPECT_EQ(host::time::Scale(), 1);
}

TEST(EndPanels, EachPanelLeadsToAFreshBattleAndToTheMenu) {
  // The key is both the panel's name and the start of its buttons' paths.
  const std::map<std::string, std::function<void(Game&)>> kWaysIn{
      {"Paue", [](Game& game) { game.Click(kPause); }},
      {"Win", [](Game&) { VeskEGameManager::ChangeToWinState::SendEventMessage(); }},
      {"Lose", [](Game&) { VeskEGameManager::ChangeToOverState::SendEventMessage(); }}};

  for (const auto& [panel, open] : kWaysIn) {
    SCOPED_TRACE(panel);
    Game game = Game::InPreparation({.frame_seconds = 0.1f});
    game.Place("关羽", {0, 0});

    open(game);
    game.Click(panel + "/Button/Button_Restart");
    EXPECT_THAT(game.TakeSounds(), Contains("选中"));
    game.Step(3);
    ASSERT_TRUE(game.AwaitPreparation());
    EXPECT_THAT(Game::Heroes(), IsEmpty());
    EXPECT_TRUE(InView(kShop));

    // The restart has closed the panel, so it is opened a second time, now in the new battle.
    open(game);
    game.Click(panel + "/Button/Button_ReturnMenu");
    game.Step(3);
    EXPECT_EQ(host::scenes::CurrentName(), "Menu");
    // Matters most for the pause panel: a clock left stopped would carry over into the menu.
    EXPECT_EQ(host::time::Scale(), 1);
  }
}

TEST(DebugTools, AreAbsentFromAnOrdinaryGame) {
  Game game = Game::InPreparation();
  // The tools must not exist at all, which is stricter than being hidden.
  EXPECT_EQ(host::FindObject("MainPlay/Debug"), nullptr);
}

TEST(DebugTools, SkipHealSpeedUpAndShowTheLastError) {
  Game game = Game::InPreparation({.settings = {.debug = true}});

  game.Click("Debug/Skip");
  EXPECT_EQ(Game::Battle().CurrentGameLevel, 2);

  game.Click("Debug/Heal");
  EXPECT_TRUE(Game::Battle().Is下一轮恢复);
  // The caption names what the next click would do, so it reads as the opposite of the state just
  // switched on.
  EXPECT_EQ(TextAt("Debug/Heal/Text"), "不恢复");

  game.Click("Debug/Speed");
  EXPECT_EQ(host::time::Scale(), 5);

  host::log::Error("粮草不足");
  EXPECT_THAT(game.TextsOnScreen(), Contains(HasSubstr("粮草不足")));
  // The error was logged on purpose, so it is taken out of the record before the game ends.
  game.TakeErrors();
}

}  // namespace
