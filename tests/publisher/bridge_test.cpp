/*
 * Checks the publisher components against a recorded far side, in a session whose one scene is
 * empty. Outgoing calls are read from the session's bridge as text, and answers come in as posted
 * callbacks that name an object and a method. Answer() posts such a callback and steps a frame
 * before anything is checked. TakeCalls() empties the record, so each expectation sees just the
 * calls made since the one before.
 */
#include <gmock/gmock.h>

#include <limits>
#include <utility>

#include "host/preferences.h"
#include "host/scene.h"
#include "publisher/adss.h"
#include "publisher/game_name.h"
#include "publisher/show_ad.h"
#include "publisher/talva_event.h"
#include "support/session.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

host::Library WithEmptyHome() {
  host::Library library;
  library.AddScene("Home", [](host::Object&) {});
  return library;
}

class PublisherBridge : public testing::Test {
 protected:
  template <class T>
  static T& Place(std::string name = "Thing") {
    return host::CreateObject(std::move(name)).Add<T>();
  }

  void Answer(std::string object, std::string method, std::string argument = "") {
    host::bridge::PostCallback(std::move(object), std::move(method), std::move(argument));
    session_.Step();
  }
  void GrantReward() { Answer("ADSS", "RVCallBack"); }
  std::vector<std::string> TakeCalls() { return std::exchange(session_.bridge().calls, {}); }
  static int Cash() { return host::preferences::GetInt("Total_Cash"); }

  Session session_{WithEmptyHome()};
};

TEST_F(PublisherBridge, CallsGoOutUnderTheNamesThatTheFarSideKnows) {
  const ShowAD& buttons = Place<ShowAD>();
  buttons.ShowYS();
  buttons.ShowTestJL();
  buttons.AddToDesk();
  ADSS::Ins().ShowRewardVideoAd();
  ADSS::Ins().ShowAD_Panel();
  ADSS::Ins().GameExit();

  EXPECT_THAT(TakeCalls(),
              ElementsAre("ShowAD_YS", "ShowTestJL", "ShowAD_JL", "ShowAD_Panel", "GameExit"));
}

TEST_F(PublisherBridge, AMissingOrFailingFarSideGoesUnnoticed) {
  // Throws on every call, while nullptr below stands for no far side at all. Neither may be felt
  // by the code that asks.
  struct Failing : host::Bridge {
    void Call(std::string_view, const std::vector<std::string>&) override {
      throw std::runtime_error("no such method");
    }
  } failing;

  // nullptr comes last, which also disconnects the local Failing object before it goes out of
  // scope.
  for (host::Bridge* far_side : std::initializer_list<host::Bridge*>{&failing, nullptr}) {
    host::bridge::Connect(far_side);
    EXPECT_NO_THROW(Place<ShowAD>().Show_JL());
    session_.Step();
    EXPECT_EQ(Cash(), 0);
  }
}

TEST_F(PublisherBridge, TheCashRewardIsPaidForEachCallbackEvenAfterItsScreenIsGone) {
  // A handle can tell that its object is gone, where a reference would dangle. The check after the
  // step proves that the screen went before the first reward arrives.
  const host::Handle buttons = &Place<ShowAD>();
  buttons->Show_JL();
  buttons->首页();
  session_.Step();
  ASSERT_FALSE(buttons);
  EXPECT_EQ(Cash(), 0);

  GrantReward();
  EXPECT_EQ(Cash(), 500);
  GrantReward();
  EXPECT_EQ(Cash(), 1000);

  // One below the maximum leaves room for 1 of the 500, so the sum has to stop at the maximum
  // instead of overflowing.
  host::preferences::SetInt("Total_Cash", std::numeric_limits<int>::max() - 1);
  GrantReward();
  EXPECT_EQ(Cash(), std::numeric_limits<int>::max());
}

TEST_F(PublisherBridge, OnlyTheRewardCallbackRunsTheLatestRewardOfALivingOwner) {
  ADSS& bridge = ADSS::Ins();
  GrantReward();  // Nothing is stored yet.

  int paid = 0;
  // Stores the cash reward first. The assignment below replaces it, which is why the cash is still
  // 0 at the end.
  Place<ShowAD>().Show_JL();
  bridge.rewardCallback = {host::CreateObject("Battle"), [&] { ++paid; }};
  // Three answers that must miss: two reach the right object under other methods, and one has the
  // right method but another object.
  Answer("ADSS", "DebugName", "text");
  Answer("ADSS", "Unknown");
  Answer("Nobody", "RVCallBack");
  EXPECT_EQ(paid, 0);
  GrantReward();
  EXPECT_EQ(paid, 1);

  // "Battle" goes with its scene, and the stored reward must not run without its owner, so the
  // count stays at 1.
  host::scenes::Load("Home");
  GrantReward();
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(Cash(), 0);
}

TEST_F(PublisherBridge, ABridgeInTheSceneServesWhileItIsActive) {
  ADSS& placed = Place<ADSS>();
  EXPECT_EQ(&ADSS::Ins(), &placed);
  // Place() names its object "Thing", so finding no "ADSS" shows that Ins() made no second bridge.
  EXPECT_EQ(host::FindObject("ADSS"), nullptr);

  placed.object().SetActive(false);
  EXPECT_EQ(ADSS::Ins().object().name, "ADSS");
  EXPECT_EQ(&ADSS::Ins(), &ADSS::Ins());
}

TEST_F(PublisherBridge, TheGameNameShowsTheAnswerOrHidesUntilItIsEnabledAgain) {
  host::Label& label = Place<host::Label>("Name");
  GameName& name = label.object().Add<GameName>();
  name.Reset();
  // The request names the object and the method that are to receive the answer, then gives
  // TestValue.
  EXPECT_THAT(TakeCalls(), ElementsAre("SetGameName(Name, setEmail, -1)"));

  // An empty answer is a name like any other: it clears the label but leaves it on, unlike "-1"
  // below.
  for (const char* text : {"群雄", ""}) {
    Answer("Name", "setEmail", text);
    EXPECT_EQ(label.text, text);
    EXPECT_TRUE(label.object().active());
  }

  Answer("Name", "setEmail", "-1");
  EXPECT_FALSE(label.object().active());
  EXPECT_THAT(session_.TakeInfos(), ElementsAre("游戏名字修改", "隐藏Name"));

  name.TestValue = "7";
  label.object().SetActive(true);
  EXPECT_THAT(TakeCalls(), ElementsAre("SetGameName(Name, setEmail, 7)"));
}

TEST_F(PublisherBridge, EachEventListAsksOnceAndANewManagerOnceMore) {
  const std::string question = "SetTalvaEvent(TalvaEventByAndMgr, talvaSetTalvaEvent, -1)";
  Place<TalvaEventByAnd>();
  // One question comes from the list and one from the manager that is created with it. The second
  // list finds that manager and adds a single question.
  EXPECT_THAT(TakeCalls(), ElementsAre(question, question));
  Place<TalvaEventByAnd>();
  EXPECT_THAT(TakeCalls(), ElementsAre(question));
}

TEST_F(PublisherBridge, OnlyMinusOneFiresEventsAndOnlyThoseOfActiveObjects) {
  std::vector<std::string> fired;
  for (const char* name : {"First", "Hidden", "Last"}) {
    Place<TalvaEventByAnd>(name).ue.Add(session_, [&fired, name] { fired.emplace_back(name); });
  }
  host::FindObject("Hidden")->SetActive(false);

  Answer("TalvaEventByAndMgr", "talvaSetTalvaEvent", "-1");
  // Taking the list empties it, so the check after the second answer sees only what that answer
  // fired.
  EXPECT_THAT(std::exchange(fired, {}), ElementsAre("First", "Last"));
  EXPECT_TRUE(TalvaEventByAndMgr::Ins().isOk);

  Answer("TalvaEventByAndMgr", "talvaSetTalvaEvent", "1");
  EXPECT_THAT(fired, IsEmpty());
  EXPECT_FALSE(TalvaEventByAndMgr::Ins().isOk);
}

}  // namespace
