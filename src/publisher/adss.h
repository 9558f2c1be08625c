// The game's end of the bridge to the publisher's application: advert calls and their reward.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "host/bridge.h"
#include "host/callback.h"
#include "host/component.h"

class ADSS final : public host::Component, public host::BridgeReceiver {
 public:
  static ADSS& Ins();

  // Runs once for each reward that is granted, until it is replaced or its owner is gone.
  host::Callback<> rewardCallback;

  // Calls the far side's method of that name. On the desktop nothing happens.
  void ShowAD(std::string_view ADName) const { host::bridge::Call(ADName); }

  void ShowCustomAd() const { ShowAD("ShowAD_YS"); }
  void ShowAD_JL() const { ShowAD("ShowAD_JL"); }  // The rewarded advert.
  void ShowRewardVideoAd() const { ShowAD_JL(); }
  void ShowTestJL() const { ShowAD("ShowTestJL"); }
  void ShowAD_Panel() const { ShowAD("ShowAD_Panel"); }
  void CleanPackageData() const { ShowAD("CleanPackageData"); }
  void StartGame() const { ShowAD("StartGame"); }
  void GameExit() const { ShowAD("GameExit"); }

  // What the far side may call.
  void RVCallBack() const;
  void DebugName(const std::string& /*name*/) const {}
  void EditorCallBack(const std::function<void()>& /*action*/) const {}

  void OnBridgeCallback(std::string_view method, const std::string& argument) override;
};
