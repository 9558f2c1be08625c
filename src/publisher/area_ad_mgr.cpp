#include "publisher/area_ad_mgr.h"

#include <algorithm>
#include <memory>
#include <ratio>
#include <regex>
#include <stdexcept>
#include <utility>

#include "host/log.h"
#include "host/per_run.h"
#include "host/platform.h"
#include "host/settings.h"
#include "publisher/my_helper.h"

namespace {

namespace chrono = std::chrono;
using namespace std::chrono_literals;

constexpr std::string_view kRestrictedCities[] = {"深圳市", "成都市", "南京市"};

constexpr AreaAdMgr::DateTime kTimeStampBase{8h};
constexpr auto kWorkBegins = 7h;
constexpr auto kWorkEnds = 20h;

struct Calendar {
  std::optional<AreaAdMgr::SpecialDayList> specialDayList;
};

chrono::local_days DayOf(AreaAdMgr::DateTime moment) { return chrono::floor<chrono::days>(moment); }

std::string DayKey(AreaAdMgr::DateTime moment) {
  const chrono::year_month_day date(DayOf(moment));
  return host::Format("{}-{:02}-{:02}", static_cast<int>(date.year()),
                      static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

// No record can describe entries that are keyed by date, so they are cut out into a list.
AreaAdMgr::SpecialDayList ParseSpecialDays(std::string_view table) {
  const std::regex entry(R"(\{"holiday"[^}]*\},?)");
  std::string list = R"({"specialDays":[)";
  for (std::cregex_iterator match(table.data(), table.data() + table.size(), entry), end;
       match != end; ++match) {
    list += match->str();
  }
  return host::json::Read<AreaAdMgr::SpecialDayList>(list + "]}");
}

void ReportFailedLookUp(std::string_view reason) {
  host::log::Error("Failed to get city address: {}", reason);
}

}  // namespace

void AreaAdMgr::AddressData::Describe(host::Fields& field) {
  field("country", country);
  field("province", province);
  field("city", city);
  field("ip", ip);
  field("server_time", server_time);
}

void AreaAdMgr::AddressResponseBody::Describe(host::Fields& field) {
  field("code", code);
  field("data", data);
}

void AreaAdMgr::SpecialDay::Describe(host::Fields& field) {
  field("holiday", holiday);
  field("name", name);
  field("wage", wage);
  field("after", after);
  field("date", date);
  field("rest", rest);
}

void AreaAdMgr::SpecialDayList::Describe(host::Fields& field) { field("specialDays", specialDays); }

const AreaAdMgr::SpecialDay* AreaAdMgr::SpecialDayList::FindInfo(DateTime date) const {
  const auto found = std::ranges::find(specialDays, DayKey(date), &SpecialDay::date);
  return found != specialDays.end() ? &*found : nullptr;
}

const AreaAdMgr::SpecialDay* AreaAdMgr::SpecialDayList::FindInfo(std::int64_t timestemp) const {
  return FindInfo(GetDateTime(timestemp));
}

AreaAdMgr& AreaAdMgr::Ins() { return MyHelper::Create<AreaAdMgr>(); }

const std::optional<AreaAdMgr::SpecialDayList>& AreaAdMgr::specialDayList() {
  return host::PerRun<Calendar>().specialDayList;
}

void AreaAdMgr::CreateInstance() {
  RequestAdress();
  RequestSpecialDay();
}

void AreaAdMgr::RequestAdress() {
  if (!std::exchange(禁区判断, true)) host::StartRoutine(*this, LookUpCity());
}

void AreaAdMgr::RequestSpecialDay() {
  if (std::exchange(gotSpecialDayInfo, true)) return;
  host::PerRun<Calendar>().specialDayList = ParseSpecialDays(holidayMsg);
}

host::Routine AreaAdMgr::LookUpCity() {
  const std::string& geo_host = host::settings().geo_host;
  if (geo_host.empty()) {
    ReportFailedLookUp("no geolocation host is set");
    co_return;
  }

  const std::unique_ptr<host::HttpRequest> request =
      host::platform().Get(host::Format("https://{}/getIp", geo_host));
  std::optional<host::HttpReply> reply;
  while (!(reply = request->Poll())) co_await host::NextFrame();

  if (reply->error.empty()) {
    ReadCity(reply->text);
  } else {
    ReportFailedLookUp(reply->error);
  }
}

void AreaAdMgr::ReadCity(std::string_view reply) {
  try {
    const std::optional<AddressData> address = host::json::Read<AddressResponseBody>(reply).data;
    if (!address) return ReportFailedLookUp("the reply holds no data");

    host::log::Info("{}", address->city);
    是禁区 = std::ranges::count(kRestrictedCities, address->city) > 0;
  } catch (const host::RecordError& error) {
    ReportFailedLookUp(error.what());
  }
}

std::int64_t AreaAdMgr::GetTimeStamp(chrono::local_time<chrono::nanoseconds> dt) {
  return chrono::round<chrono::seconds>(dt - kTimeStampBase).count();
}

std::int64_t AreaAdMgr::bjNow() { return GetTimeStamp(host::LocalNow()); }

AreaAdMgr::DateTime AreaAdMgr::GetDateTime(std::int64_t timeStamp) {
  const DateTime local_epoch(host::platform().UtcOffset(host::Platform::Time()));
  return local_epoch + chrono::seconds(timeStamp);
}

AreaAdMgr::DateTime AreaAdMgr::GetDateTime(const std::string& timeStamp) {
  using Ticks = chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  const std::string digits = timeStamp + "0000000";
  std::size_t used = 0;
  const Ticks ticks(std::stoll(digits, &used));
  if (used != digits.size()) throw std::invalid_argument("not a time stamp: " + timeStamp);
  return GetDateTime(chrono::duration_cast<chrono::seconds>(ticks).count());
}

bool AreaAdMgr::IsFreeTime(DateTime dateTime) {
  const chrono::seconds time_of_day = dateTime - DayOf(dateTime);
  return time_of_day < kWorkBegins || time_of_day >= kWorkEnds;
}

bool AreaAdMgr::IsWeekendIn(DateTime dateTime) {
  const chrono::weekday day(DayOf(dateTime));
  return day == chrono::Saturday || day == chrono::Sunday;
}

bool AreaAdMgr::InFreeTime() {
  const std::int64_t now = bjNow();
  return now != 0 && (IsFreeTime(now) || IsWeekendIn(now));
}

bool AreaAdMgr::IsWeekend() {
  const std::int64_t now = bjNow();
  return now != 0 && IsWeekendIn(now);
}

bool AreaAdMgr::IsWorkDay() {
  const std::int64_t now = bjNow();
  if (now == 0) return true;

  const std::optional<SpecialDayList>& list = specialDayList();
  const SpecialDay* special = list ? list->FindInfo(now) : nullptr;
  const bool day_off = special ? special->holiday : IsWeekendIn(now);
  return !day_off && !IsFreeTime(now);
}
