// Scene events that fire only when the publisher's application says so.
#pragma once

#include <string>
#include <string_view>

#include "host/callback.h"
#include "publisher/bridge_request.h"

// Carries one list of events, and has the manager ask each time it becomes active.
class TalvaEventByAnd final : public host::Component {
 public:
  host::CallbackList<> ue;

  void OnEnable() override;

  void UEInveke() const { ue(); }
  bool canShowAd() const;
};

// Asks the far side, and on its yes fires the events of every active TalvaEventByAnd.
class TalvaEventByAndMgr final : public BridgeRequest {
 public:
  static TalvaEventByAndMgr& Ins();
  static constexpr int curIndex = 0;

  bool isOk = false;  // The last answer was yes.
  bool FirstEnable = false;

  void OnEnable() override;
  void Reset() const;  // For authoring.

  using BridgeRequest::ShowAD;
  void ShowAD(std::string_view ADName) const { host::bridge::Call(ADName); }

  void SetTalvaEvent(const std::string& MoreGameManagerName, const std::string& SetMethod,
                     const std::string& testValue) const;
  void talvaSetTalvaEvent(const std::string& value);  // The answer; here "-1" means yes.

  void OnBridgeCallback(std::string_view method, const std::string& argument) override;
};
