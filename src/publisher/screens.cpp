#include "publisher/screens.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "host/log.h"
#include "host/per_run.h"
#include "host/preferences.h"
#include "host/routine.h"
#include "host/scene.h"
#include "host/time.h"

namespace {

constexpr float kSplashSeconds = 3;

struct SplashState {
  bool isNoFirst = false;
};

struct PauseState {
  std::optional<float> cutTimeScale;  // Set while paused.
};

}  // namespace

void Splansh2024::Start() {
  host::log::SetEnabled(false);
  if (std::exchange(host::PerRun<SplashState>().isNoFirst, true)) {
    object().SetActive(false);
    return;
  }
  host::log::Info("!isNoFirst");
  host::CallAfter(*this, kSplashSeconds, [this] { policyShow(); });
}

void Splansh2024::policyShow() const {
  host::log::Info("policyShow");
  object().At("policy").SetActive(true);
}

void ShowYs::Start() {
  const host::Handle welcome = host::FindObject(kWelcomeScreen);
  ysObj = &welcome->child(1);
  ys->on_click.Add(*this, [this] { ysObj->SetActive(true); });
}

void homeSrc::开始游戏() const {
  const std::int64_t level = host::preferences::GetInt("Level");
  host::scenes::Load(std::to_string(level + 1));
}

void HuYan::开启护眼() const {
  object().child(0).SetActive(true);
  游戏暂停();
}

void HuYan::游戏暂停() const {
  std::optional<float>& cutTimeScale = host::PerRun<PauseState>().cutTimeScale;
  if (!cutTimeScale) cutTimeScale = host::time::Scale();
  host::time::SetScale(0);
}

void HuYan::BackTimeScale() const {
  std::optional<float>& cutTimeScale = host::PerRun<PauseState>().cutTimeScale;
  if (cutTimeScale) host::time::SetScale(*cutTimeScale);
  cutTimeScale.reset();
}
