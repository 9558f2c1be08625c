#include "publisher/show_ad.h"

#include <algorithm>
#include <limits>

#include "host/preferences.h"
#include "host/scene.h"

namespace {

constexpr std::string_view kCashKey = "Total_Cash";
constexpr int kCashReward = 500;

void PayCash() {
  constexpr int kMostBeforeReward = std::numeric_limits<int>::max() - kCashReward;
  const int cash = std::min(host::preferences::GetInt(kCashKey), kMostBeforeReward);
  host::preferences::SetInt(kCashKey, cash + kCashReward);
}

}  // namespace

void ShowAD::OnEnable() {
  if (isEnableShow) ShowCustomAd();
}

void ShowAD::Show_JL() const {
  // The bridge owns the reward, because this screen may be gone by the time the advert ends.
  ADSS& bridge = ADSS::Ins();
  bridge.rewardCallback = {bridge, PayCash};
  bridge.ShowAD_JL();
}

void ShowAD::首页() const { host::scenes::Load(kHomeScene); }
