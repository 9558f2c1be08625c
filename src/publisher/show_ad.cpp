#include "publisher/show_ad.h"

#include "core/saturating.h"
#include "host/preferences.h"
#include "host/scene.h"

namespace {

constexpr std::string_view kCashKey = "Total_Cash";
constexpr int kCashReward = 500;

void PayCash() {
  host::preferences::SetInt(kCashKey,
                            SaturatingAdd(host::preferences::GetInt(kCashKey), kCashReward));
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
