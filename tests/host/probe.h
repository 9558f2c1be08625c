// A component that writes its hooks into a journal, and runs whatever a test hangs on them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/component.h"

class Journal {
 public:
  void Note(std::string line) { lines_.push_back(std::move(line)); }

  // The lines since the last call that contain `part`.
  std::vector<std::string> Take(std::string_view part = "") {
    std::erase_if(lines_, [part](const auto& line) { return line.find(part) == line.npos; });
    return std::exchange(lines_, {});
  }

 private:
  std::vector<std::string> lines_;
};

class Probe final : public host::Component {
 public:
  Probe(Journal& journal, std::string name, int order = 0)
      : journal_(journal), name_(std::move(name)), order_(order) {}

  std::map<std::string, std::function<void()>> on;  // By the hook's name in the journal.

  void Awake() override { Run("Awake"); }
  void OnEnable() override { Run("Enable"); }
  void Start() override { Run("Start"); }
  void FixedUpdate() override { Run("Fixed"); }
  void Update() override { Run("Update"); }
  void Animate() override { Run("Animate"); }
  void LateUpdate() override { Run("Late"); }
  void OnDisable() override { Run("Disable"); }
  void OnDestroy() override { Run("Destroy"); }
  void OnPointerEnter() override { Run("PointerEnter"); }
  void OnPointerExit() override { Run("PointerExit"); }
  void OnPointerDown() override { Run("PointerDown"); }
  void OnPointerUp() override { Run("PointerUp"); }
  void OnTriggerEnter(host::Collider& /*other*/) override { Run("Trigger"); }
  int Order() const override { return order_; }

 private:
  void Run(const std::string& hook) {
    journal_.Note(name_ + "." + hook);
    if (on.contains(hook)) on[hook]();
  }

  Journal& journal_;
  std::string name_;
  int order_;
};
