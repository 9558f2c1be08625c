/*
 * Runs the whole game from launch to quit and checks which scene, top-level objects and managers
 * exist after each change of state. State changes are asked for by event message; the scene
 * follows at the next step, so tests step before they look at it. The later tests cover resources:
 * missing or malformed tables, loading twice, templates without the wanted component and delayed
 * destruction. Expected log lines are taken and compared, which also shows that nothing else was
 * logged at that level.
 */
#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/messages.h"
#include "core/resource_manager.h"
#include "framework/event_manager.h"
#include "host/label.h"
#include "small_game.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

using GameFlow = SmallGame;
using Resources = SmallGame;

// Keeps the order of the objects, so the ElementsAre checks below fix the order as well as the
// set.
std::vector<std::string> TopLevel() { return NamesOf(host::TopLevelObjects()); }

// Counts the messages that reach it, which tells whether a listener is still registered.
struct Counter : host::Referent {
  int heard = 0;
  void OnHandleEventMessage(const IEventMessage&) { ++heard; }
};

TEST_F(GameFlow, AColdStartBuildsTheManagersAndEndsInTheMenu) {
  Launch();

  EXPECT_EQ(host::scenes::CurrentName(), "Menu");
  EXPECT_THAT(TopLevel(), ElementsAre("Flow", "Canvas_Menu(Clone)"));
  EXPECT_THAT(NamesOf(Session::Widget("Flow/Manager").children()),
              ElementsAre("Event", "Resource", "Data", "Save", "ObjectPool", "Spawn", "Audio"));
  EXPECT_THAT(NamesOf(Session::Widget("Manager/Save").children()),
              ElementsAre("[Shop]", "[Map]", "[Achievement]", "[Other]"));
  // Sixteen is the exact number of resources loaded at launch; a launch that loads one more must
  // raise it.
  EXPECT_THAT(game->TakeInfos(), AllOf(Contains(StartsWith("加载资源成功: ")).Times(16),
                                       Contains("场景加载完成: Menu")));
  EXPECT_THAT(game->TakeWarnings(), IsEmpty());
}

TEST_F(GameFlow, PlaysRestartsReturnsToTheMenuAndQuits) {
  Launch();

  VeskEGameManager::ChangeToPlayState::SendEventMessage();
  game->Step();
  EXPECT_THAT(TopLevel(), ElementsAre("Flow", "Canvas_Play(Clone)"));

  // The new canvas has the same name as the old one, so only a handle, which turns false when its
  // object is destroyed, can show that the scene was really rebuilt.
  const host::Handle<host::Object> first_battle = host::FindObject("Canvas_Play(Clone)");
  VeskEGameManager::ChangeToRestartState::SendEventMessage();
  game->Step();
  EXPECT_FALSE(first_battle);
  EXPECT_EQ(host::scenes::CurrentName(), "Play");
  EXPECT_THAT(TopLevel(), ElementsAre("Flow", "Canvas_Play(Clone)"));

  VeskEGameManager::ChangeToMenuState::SendEventMessage();
  game->Step();
  EXPECT_THAT(TopLevel(), ElementsAre("Flow", "Canvas_Menu(Clone)"));
  EXPECT_FALSE(game->engine().quit_requested());

  VeskEGameManager::ChangeToExitState::SendEventMessage();
  // No step is needed here: the request to quit is made while the message is handled.
  EXPECT_TRUE(game->engine().quit_requested());
  EXPECT_THAT(game->TakeWarnings(), IsEmpty());
}

TEST_F(GameFlow, OnlyARealChangeOfStateDropsTheListeners) {
  Launch();
  Counter counter;
  EventManager::Instance()->AddListener<VeskEGamePlay::ChangeToReadyState>(&counter);
  const host::Handle<host::Object> menu = host::FindObject("Canvas_Menu(Clone)");

  // The game is in the menu already, so this must change nothing: the same canvas lives on and the
  // counter still hears the next message.
  VeskEGameManager::ChangeToMenuState::SendEventMessage();
  game->Step();
  VeskEGamePlay::ChangeToReadyState::SendEventMessage();
  EXPECT_TRUE(menu);
  EXPECT_EQ(counter.heard, 1);

  VeskEGameManager::ChangeToPlayState::SendEventMessage();
  // Sent without a step in between, so the listeners must be dropped during the change of state
  // itself and not when the new scene arrives.
  VeskEGamePlay::ChangeToReadyState::SendEventMessage();
  EXPECT_EQ(counter.heard, 1);
}

TEST_F(GameFlow, ASecondFlowObjectVanishesAndTouchesNothing) {
  Launch();
  // Handles to the originals: the checks below need them both alive and still the current
  // instances, so a newcomer may neither replace nor destroy them.
  const host::Handle<GameManager> flow = GameManager::Instance();
  const host::Handle<DataManager> data = DataManager::Instance();

  host::scenes::Load("1");
  game->Step(2);

  EXPECT_THAT(TopLevel(), ElementsAre("Flow", "Canvas_Menu(Clone)"));
  EXPECT_TRUE(flow && flow == GameManager::Instance());
  EXPECT_TRUE(data && data == DataManager::Instance());
}

TEST_F(GameFlow, AMissingCanvasLeavesTheSceneBare) {
  host::Library library = BareLibrary();
  library.RemoveTemplate("Prefabs/UI/Canvas_Play");
  Launch(std::move(library));
  // The canvas is loaded at launch, so the errors appear here, long before the play state is
  // entered; entering it then adds a single warning.
  EXPECT_THAT(game->TakeErrors(),
              ElementsAre("加载资源失败: Prefabs/UI/Canvas_Play", "加载 游戏页面UI 失败"));

  VeskEGameManager::ChangeToPlayState::SendEventMessage();
  game->Step();

  EXPECT_THAT(TopLevel(), ElementsAre("Flow"));
  EXPECT_THAT(game->TakeWarnings(), ElementsAre("加载当前场景的UI失败"));
}

TEST_F(Resources, WithoutAnyTableTheGameStillReachesTheMenu) {
  // Takes away every table at once. Each of the nine is reported, and the launch must still go
  // through.
  std::filesystem::remove_all(options.settings.asset_dir);
  Launch();

  EXPECT_THAT(game->TakeErrors(),
              AllOf(Contains(StartsWith("加载数据 ")).Times(9), Contains("加载数据 SOData_Audio"),
                    Contains("加载资源失败: Data/SOData/SOData_Audio")));
  EXPECT_THAT(TopLevel(), ElementsAre("Flow", "Canvas_Menu(Clone)"));
  // Using a table that was not loaded throws an exception that can be caught, instead of ending
  // the process.
  EXPECT_THROW(DataManager::Instance()->SOData_Card->FindById(1), std::exception);

  PlayUISound("单击");
  // Saving does not depend on the tables: the volume reaches the file even though there is no
  // audio data.
  AudioManager::Instance()->SetBGMVolume(0.5f);
  EXPECT_THAT(SaveText("Other"), HasSubstr("0.5"));
}

TEST_F(Resources, AMalformedTableIsReportedAndNotHalfLoaded) {
  // The stray bracket is byte 45 of the line. Columns count bytes, not letters: 蜀 takes three, and
  // counted as one it would give 43.
  WriteTableText("Card", R"({"CardDataList": [{"Camp": "蜀"}, {"Camp": ]})");
  Launch();

  EXPECT_THAT(game->TakeErrors(),
              ElementsAre(HasSubstr("SOData_Card.json: parse error at line 1, column 45"),
                          "加载资源失败: Data/SOData/SOData_Card", "加载数据 SOData_Card 失败"));
  // The first row was well formed, but a table is taken whole or not at all.
  EXPECT_FALSE(DataManager::Instance()->SOData_Card);
}

TEST_F(Resources, LoadingAgainKeepsTheRowsThatUnitsPointTo) {
  WriteTable("Card", R"({"CardDataList": [{"Id": 7, "Name": "关羽", "CurrentLevel": 1}]})");
  Launch();
  // Units keep plain pointers to rows, so a second load that rebuilt the rows would leave them
  // dangling. The address must stay the same, whether found by name or by id.
  const CardData* row = DataManager::Instance()->SOData_Card->FindByName("关羽");
  ASSERT_NE(row, nullptr);

  ResourceManager::Instance()->LoadAllResources();

  EXPECT_EQ(ResourceManager::Instance()->SOData_Card->FindById(7), row);
}

TEST_F(Resources, ATemplateWithoutTheWantedComponentDoesNotLoad) {
  host::Library library = BareLibrary();
  library.AddTemplate("Sign", [](host::Object& sign) { sign.Add<host::Label>(); });
  Launch(std::move(library));
  ResourceManager& resources = *ResourceManager::Instance();

  EXPECT_NE(resources.LoadResourceSync<host::Label>("Sign"), nullptr);
  // The template exists but has a label and no audio source. The load reports the error, and using
  // its result throws without adding a second error to the log.
  const host::Template* lacking = resources.LoadResourceSync<host::AudioSource>("Sign");

  EXPECT_THROW(resources.InstantiateObject(lacking), std::exception);
  EXPECT_THAT(game->TakeErrors(), ElementsAre("加载资源失败: Sign"));
}

TEST_F(Resources, DestroysAfterTheDelayAndWarnsOfAnObjectThatIsGone) {
  Launch();
  const host::Handle<host::Object> corpse = &host::CreateObject("Corpse");

  ResourceManager::Instance()->DestroyObject(corpse.get(), 1);
  // The delay is 1 second: at 0.9 the object must still live, at 1.1 it must be gone.
  game->Wait(0.9f);
  EXPECT_TRUE(corpse);
  game->Wait(0.2f);
  // The handle yields null by now, and that is warned of instead of being followed.
  ResourceManager::Instance()->DestroyObject(corpse.get(), 0);

  EXPECT_THAT(game->TakeWarnings(), ElementsAre("尝试销毁的对象为空！"));
}

}  // namespace
