// The advert gate: whether the player is in a restricted city, and whether it is working time in
// China. It is there for a publisher to consult; the game itself never starts it.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/component.h"
#include "host/records.h"
#include "host/routine.h"

class AreaAdMgr final : public host::Component {
 public:
  using DateTime = std::chrono::local_seconds;

  enum class BlackADType { TimeStemp = 1, freeTime = 2, Area = 4, WorkDay = 8 };

  struct AddressData {
    std::string country;
    std::string province;
    std::string city;
    std::string ip;
    std::int64_t server_time = 0;

    void Describe(host::Fields& field);
  };

  struct AddressResponseBody {
    int code = 0;
    std::optional<AddressData> data;

    void Describe(host::Fields& field);
  };

  struct SpecialDay {
    bool holiday = false;  // A day off; otherwise a weekend day that is worked to make up for one.
    std::string name;
    int wage = 0;
    bool after = false;
    std::string date;  // Such as "2024-01-01".
    int rest = 0;

    void Describe(host::Fields& field);
  };

  struct SpecialDayList {
    std::vector<SpecialDay> specialDays;

    const SpecialDay* FindInfo(DateTime date) const;
    const SpecialDay* FindInfo(std::int64_t timestemp) const;
    void Describe(host::Fields& field);
  };

  static constexpr bool useRealTime = true;
  static constexpr std::int64_t cancelRestrictionTime = 863913600;
  static const std::string_view holidayMsg;  // The special days of 2024, as JSON.

  static AreaAdMgr& Ins();
  static const std::optional<SpecialDayList>& specialDayList();  // None until it is requested.

  bool 是禁区 = false;  // The look-up has found a restricted city.

  // Each of the two requests is carried out once for an object.
  void CreateInstance();
  void RequestAdress();
  void RequestSpecialDay();

  // Time stamps count seconds from 1970-01-01 08:00 on the device's own clock. They are Unix time
  // only at UTC+8; elsewhere GetDateTime(bjNow()) is off the local time by the zone's distance
  // from UTC+8.
  static std::int64_t GetTimeStamp(std::chrono::local_time<std::chrono::nanoseconds> dt);
  static std::int64_t bjNow();
  static DateTime GetDateTime(std::int64_t timeStamp);
  static DateTime GetDateTime(const std::string& timeStamp);  // Throws unless it is a number.

  static bool IsFreeTime(DateTime dateTime);  // From 20:00 to 06:59.
  static bool IsFreeTime(std::int64_t timeStemp) { return IsFreeTime(GetDateTime(timeStemp)); }
  static bool IsWeekendIn(DateTime dateTime);
  static bool IsWeekendIn(std::int64_t timeStemp) { return IsWeekendIn(GetDateTime(timeStemp)); }

  // These speak of the present moment. Only IsWorkDay heeds the special days.
  static bool InFreeTime();
  static bool IsWeekend();
  static bool IsWorkDay();

  static void ELog(std::string_view /*content*/, const host::Referent* /*obj*/) {}

 private:
  host::Routine LookUpCity();
  void ReadCity(std::string_view reply);

  bool 禁区判断 = false;  // The look-up has been started.
  bool gotSpecialDayInfo = false;
};
