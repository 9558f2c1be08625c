#include "publisher/talva_event.h"

#include <chrono>

#include "host/log.h"
#include "host/platform.h"
#include "host/scene.h"
#include "publisher/my_helper.h"

namespace {

using namespace std::chrono_literals;

constexpr char kAnswerMethod[] = "talvaSetTalvaEvent";
constexpr std::string_view kYes = "-1";
constexpr auto kAdvertsBegin = std::chrono::local_days(2024y / 8 / 10) + 19h;

}  // namespace

void TalvaEventByAnd::OnEnable() { TalvaEventByAndMgr::Ins().OnEnable(); }

bool TalvaEventByAnd::canShowAd() const { return host::LocalNow() > kAdvertsBegin; }

TalvaEventByAndMgr& TalvaEventByAndMgr::Ins() { return MyHelper::Create<TalvaEventByAndMgr>(); }

void TalvaEventByAndMgr::OnEnable() {
  host::log::Info("TalvaEventByAndMgr刷新");
  SetTalvaEvent(object().name, kAnswerMethod, TestValue);
  FirstEnable = true;
}

void TalvaEventByAndMgr::Reset() const { host::log::Info("TalvaEventByAndMgr已就绪"); }

void TalvaEventByAndMgr::SetTalvaEvent(const std::string& MoreGameManagerName,
                                       const std::string& SetMethod,
                                       const std::string& testValue) const {
  ShowAD("SetTalvaEvent", MoreGameManagerName, SetMethod, testValue);
}

void TalvaEventByAndMgr::talvaSetTalvaEvent(const std::string& value) {
  host::log::Info("{}", value);
  if (value == kYes) {
    for (const TalvaEventByAnd* events : host::FindComponents<TalvaEventByAnd>()) events->ue();
  }
  isOk = value == kYes;
}

void TalvaEventByAndMgr::OnBridgeCallback(std::string_view method, const std::string& argument) {
  if (method == kAnswerMethod) talvaSetTalvaEvent(argument);
}
