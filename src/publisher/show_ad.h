// The handlers behind the advert buttons of the publisher's screens.
#pragma once

#include <string_view>

#include "host/object.h"
#include "publisher/adss.h"

inline constexpr std::string_view kHomeScene = "Home";

class ShowAD final : public host::Component {
 public:
  static constexpr int ADtpeyNum = 0;

  bool isEnableShow = false;  // Ask for the custom advert each time the object becomes active.
  bool isAddTodesk = false;
  bool isJLShow = false;
  host::Handle<host::Object> playGo;

  void OnEnable() override;

  void ShowYS() const { ADSS::Ins().ShowCustomAd(); }
  void ShowCustomAd() const { ADSS::Ins().ShowCustomAd(); }
  void Show_JL() const;  // Its reward goes to the preference "Total_Cash".
  void ShowTestJL() const { ADSS::Ins().ShowTestJL(); }
  void CleanPackageData() const { ADSS::Ins().CleanPackageData(); }
  void StartGame() const { ADSS::Ins().StartGame(); }
  void AddToDesk() const {}
  void 首页() const;
};
