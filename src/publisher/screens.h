// The small components behind the publisher's splash, welcome and home screens.
#pragma once

#include "host/controls.h"
#include "host/object.h"

// The splash: shows its child "policy" after a while, once in a run. It also switches the engine
// log off for the rest of the run.
class Splansh2024 final : public host::Component {
 public:
  void Start() override;

  void policyShow() const;
};

// Makes a button reveal the policy panel, which is the welcome screen's second child.
class ShowYs final : public host::Component {
 public:
  static constexpr char kWelcomeScreen[] = "DEZ_WEL_HOR";

  host::Handle<host::Button> ys;
  host::Handle<host::Object> ysObj;

  void Start() override;
};

class homeSrc final : public host::Component {
 public:
  void 开始游戏() const;  // Loads the scene numbered one above the preference "Level".
};

// The eye-care and pause buttons. Resuming brings back the time scale that the first pause found.
class HuYan final : public host::Component {
 public:
  void 开启护眼() const;  // Pauses, and shows the first child. Resuming does not hide it.
  void 游戏暂停() const;
  void 游戏继续() const { BackTimeScale(); }
  void BackTimeScale() const;
};
