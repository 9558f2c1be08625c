/*
 * Tests the advert gate through a platform whose clock, zone and replies are set by hand. One
 * group sends a city look-up through the fake network and steps the session until the gate has
 * taken the reply and set its flag. The other moves the clock and asks the gate's static functions
 * about working hours, weekends and time stamps, with the special days loaded where they matter.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>

#include "host/scene.h"
#include "publisher/area_ad_mgr.h"
#include "publisher/talva_event.h"
#include "support/session.h"

namespace {

using namespace std::chrono_literals;
using std::chrono::local_days;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

// A machine whose clock, zone and network the test sets.
class SetPlatform : public host::Platform {
 public:
  // Local wall time, as read in `zone`: Now subtracts the zone, so 10:00 at 8h is the instant
  // 02:00 UTC. Changing the zone alone keeps the reading and moves the instant.
  std::chrono::local_time<Time::duration> clock;
  std::chrono::seconds zone = 8h;
  std::vector<std::string> urls;
  // While this is empty, a request stays pending. Once set, it answers each later request too,
  // until it is replaced.
  std::optional<host::HttpReply> reply;
  // Counted by the constructor and destructor of Request, so a value above 0 means that somebody
  // still owns one.
  int open_requests = 0;

  Time Now() const override { return Time(clock.time_since_epoch() - zone); }
  std::chrono::seconds UtcOffset(Time) const override { return zone; }
  std::unique_ptr<host::HttpRequest> Get(const std::string& url) override {
    urls.push_back(url);
    return std::make_unique<Request>(*this);
  }

 private:
  struct Request : host::HttpRequest {
    explicit Request(SetPlatform& owner) : platform(owner) { ++platform.open_requests; }
    ~Request() override { --platform.open_requests; }
    std::optional<host::HttpReply> Poll() override { return platform.reply; }

    SetPlatform& platform;
  };
};

class AdvertGate : public testing::Test {
 protected:
  // What a gate that believed `before` believes after a look-up with that reply.
  bool RestrictedAfter(host::HttpReply reply, bool before) {
    // Set before the request is made, so that a single step is enough to deliver it.
    machine_.reply = std::move(reply);
    // A fresh gate each time, so no earlier look-up can affect the result.
    AreaAdMgr& gate = host::CreateObject("Gate").Add<AreaAdMgr>();
    gate.是禁区 = before;
    gate.RequestAdress();
    session_.Step();
    return gate.是禁区;
  }

  // Declared before session_ and so destroyed after it: the session keeps a pointer to it, and a
  // request that dies late still counts itself out here.
  SetPlatform machine_;
  Session session_{{}, {.settings = {.geo_host = "geo.example"}, .platform = &machine_}};
};

TEST_F(AdvertGate, LooksTheCityUpOnceWhenToldToAndWaitsForTheReply) {
  AreaAdMgr& gate = AreaAdMgr::Ins();
  // The gate's mere existence must not cause a look-up.
  session_.Step();
  EXPECT_THAT(machine_.urls, IsEmpty());

  gate.CreateInstance();
  // No reply is set yet, so the request stays open and the flag keeps its initial value.
  session_.Wait(1);
  EXPECT_FALSE(gate.是禁区);

  // The server_time is above 2147483647, the largest 32-bit signed number, and must not spoil the
  // parsing of the city.
  machine_.reply = {R"({"code":0,"isp":"?","data":{"city":"深圳市","server_time":2240000000}})"};
  session_.Step();
  EXPECT_TRUE(gate.是禁区);
  EXPECT_THAT(session_.TakeInfos(), ElementsAre("深圳市"));
  EXPECT_EQ(machine_.open_requests, 0);

  // A second call adds no address: the list still holds exactly one.
  gate.CreateInstance();
  EXPECT_THAT(machine_.urls, ElementsAre("https://geo.example/getIp"));
}

TEST_F(AdvertGate, OnlyTheExactNamesOfThreeCitiesAreRestricted) {
  const std::pair<std::string, bool> cities[] = {
      {"成都市", true}, {"南京市", true}, {"深圳", false}, {"北京市", false}, {"", false}};
  for (const auto& [city, restricted] : cities) {
    const std::string reply = R"({"data":{"city":")" + city + R"("}})";
    // Starting from the opposite value shows that the reply really sets the flag. For 北京市 the gate
    // begins restricted and must end unrestricted; an empty city clears it as well.
    EXPECT_EQ(RestrictedAfter({reply}, !restricted), restricted) << city;
  }
}

TEST_F(AdvertGate, ABadReplyIsLoggedAndChangesNothing) {
  // The first reply has a usable body, yet its error must win. The others have no error but fail
  // in the body: empty, not JSON, without data, with null data, or with a city that is not a
  // string.
  const host::HttpReply replies[] = {{R"({"data":{"city":"深圳市"}})", "timed out"},
                                     {""},
                                     {"<html>"},
                                     {R"({"code":1})"},
                                     {R"({"data":null})"},
                                     {R"({"data":{"city":5}})"}};
  for (const host::HttpReply& reply : replies) {
    for (const bool before : {false, true}) {
      EXPECT_EQ(RestrictedAfter(reply, before), before) << reply.text;
      // Exactly one error for each look-up. The reply's own error follows the prefix, as in
      // "Failed to get city address: timed out"; for the other replies it is empty, so just the
      // prefix is checked.
      EXPECT_THAT(session_.TakeErrors(),
                  ElementsAre(StartsWith("Failed to get city address: " + reply.error)));
    }
  }
  EXPECT_EQ(machine_.open_requests, 0);
}

TEST_F(AdvertGate, ADestroyedGateAbandonsItsRequest) {
  AreaAdMgr::Ins().RequestAdress();
  // Without an open request here, the 0 at the end would prove nothing.
  ASSERT_EQ(machine_.open_requests, 1);

  host::Destroy(AreaAdMgr::Ins().object());
  session_.Step(2);
  EXPECT_EQ(machine_.open_requests, 0);
}

// Does not use the fixture, because that one configures a geo_host.
TEST(AdvertGateWithoutAHost, LogsAnErrorAndAsksNobody) {
  SetPlatform machine;
  Session session({}, {.platform = &machine});

  AreaAdMgr::Ins().RequestAdress();

  EXPECT_THAT(session.TakeErrors(), SizeIs(1));
  EXPECT_THAT(machine.urls, IsEmpty());
}

// Work runs from 7:00 up to but not including 20:00. The special days change IsWorkDay alone;
// InFreeTime looks at the hours and the weekday. Hence the two are not opposites: at 10:00 both
// are false on the Monday off and both true on the worked Sunday. Dates outside the table fall
// back to the plain weekday rule.
TEST_F(AdvertGate, WorkingTimeFollowsTheHoursTheWeekAndTheHolidays) {
  const struct {
    const char* what;
    std::chrono::local_seconds clock;
    bool work_day, free_time, weekend;
  } cases[] = {
      {"before work", local_days(2024y / 10 / 9) + 6h + 59min, false, true, false},
      {"work begins", local_days(2024y / 10 / 9) + 7h, true, false, false},
      {"the last minute", local_days(2024y / 10 / 9) + 19h + 59min, true, false, false},
      {"after work", local_days(2024y / 10 / 9) + 20h, false, true, false},
      {"a Monday off", local_days(2024y / 10 / 7) + 10h, false, false, false},
      {"a worked Sunday", local_days(2024y / 2 / 4) + 10h, true, true, true},
      {"a worked Saturday", local_days(2024y / 10 / 12) + 10h, true, true, true},
      {"its evening", local_days(2024y / 10 / 12) + 20h, false, true, true},
      {"a plain Sunday", local_days(2024y / 10 / 13) + 10h, false, true, true},
      {"a holiday beyond the table", local_days(2025y / 10 / 1) + 10h, true, false, false},
      {"a Friday past 2038", local_days(2040y / 1 / 6) + 10h, true, false, false},
      {"a Saturday past 2038", local_days(2040y / 1 / 7) + 10h, false, true, true},
  };
  // Needed for the rows with a day off or a worked weekend, which would otherwise follow their
  // weekday.
  AreaAdMgr::Ins().RequestSpecialDay();

  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    machine_.clock = each.clock;
    EXPECT_EQ(AreaAdMgr::IsWorkDay(), each.work_day);
    EXPECT_EQ(AreaAdMgr::InFreeTime(), each.free_time);
    EXPECT_EQ(AreaAdMgr::IsWeekend(), each.weekend);
  }
}

TEST_F(AdvertGate, TheHolidaysCountOnceTheyAreRequested) {
  machine_.clock = local_days(2024y / 1 / 1) + 10h;
  // This Monday is a holiday in the table, but counts as a work day until the table is loaded. The
  // test therefore needs a list that starts out empty.
  EXPECT_TRUE(AreaAdMgr::IsWorkDay());

  AreaAdMgr::Ins().RequestSpecialDay();
  EXPECT_FALSE(AreaAdMgr::IsWorkDay());
  const auto& days = AreaAdMgr::specialDayList()->specialDays;
  EXPECT_THAT(days, SizeIs(38));
  // The remaining 8 of the 38 entries have `holiday` false; they are listed without being days
  // off.
  EXPECT_EQ(std::ranges::count(days, true, &AreaAdMgr::SpecialDay::holiday), 30);
}

TEST_F(AdvertGate, AtGreenwichTheGateRunsEightHoursBehindTheClock) {
  machine_.zone = 0h;
  machine_.clock = local_days(2024y / 10 / 14) + 7h;  // A Monday.

  // Monday 7:00 becomes Sunday 23:00 for the gate, which is why the next line expects a weekend.
  EXPECT_EQ(AreaAdMgr::GetDateTime(AreaAdMgr::bjNow()), machine_.clock - 8h);
  EXPECT_TRUE(AreaAdMgr::IsWeekend());
}

TEST_F(AdvertGate, TimeStampsRoundHalvesToEvenAndGoOnPast2038) {
  // Time stamp 0, since 8:00 here is midnight UTC.
  const auto base = local_days(1970y / 1 / 1) + 8h;
  // 1.5 and 2.5 both give 2, the even neighbour, while 2.501 is past the half and gives 3.
  EXPECT_EQ(AreaAdMgr::GetTimeStamp(base + 1500ms), 2);
  EXPECT_EQ(AreaAdMgr::GetTimeStamp(base + 2500ms), 2);
  EXPECT_EQ(AreaAdMgr::GetTimeStamp(base + 2501ms), 3);

  // One second past the 32-bit signed range: 2147483648 is 2 to the power of 31. Both directions
  // of the conversion must agree on it.
  const auto overflow = local_days(2038y / 1 / 19) + 11h + 14min + 8s;
  EXPECT_EQ(AreaAdMgr::GetTimeStamp(overflow), 2147483648);
  EXPECT_EQ(AreaAdMgr::GetDateTime("2147483648"), overflow);
  // Not a number, not a whole number, and too large. std::logic_error is the common base of
  // std::invalid_argument and std::out_of_range, so either satisfies the check.
  for (const char* text : {"soon", "1.5", "99999999999999"}) {
    EXPECT_THROW(AreaAdMgr::GetDateTime(text), std::logic_error) << text;
  }
}

TEST_F(AdvertGate, EventsMayShowAdvertsOnlyAfterTheirFirstEvening) {
  const TalvaEventByAnd& events = host::CreateObject("Events").Add<TalvaEventByAnd>();
  // The limit itself is still too early; one millisecond later adverts are allowed, with no step
  // of the session in between.
  machine_.clock = local_days(2024y / 8 / 10) + 19h;
  EXPECT_FALSE(events.canShowAd());
  machine_.clock += 1ms;
  EXPECT_TRUE(events.canShowAd());
}

}  // namespace
