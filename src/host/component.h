// A behaviour attached to a scene object, with the hooks that the frame loop calls.
#pragma once

#include <cstdint>
#include <type_traits>

#include "host/handle.h"

namespace host {

class Collider;
class Object;

// Overrides of the hooks must be public: the host looks at compile time which ones a class has,
// and calls only those.
class Component : public Referent {
 public:
  virtual void Awake() {}     // On creation, once the whole template or scene stands.
  virtual void OnEnable() {}  // Each time the object becomes active.
  virtual void Start() {}     // Once, ahead of the first of the next four.
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void Animate() {}  // After every Update; skeletons advance here.
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // On a hit area's own object; for a widget also on every ancestor.
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}

  virtual void OnTriggerEnter(Collider& /*other*/) {}

  // Start and the per-frame hooks run from the lowest order to the highest, then by creation.
  virtual int Order() const { return 0; }

  Object& object() const { return *object_; }

 private:
  friend class Object;
  friend class World;

  struct Hooks {
    bool start = false;
    bool fixed_update = false;
    bool update = false;
    bool animate = false;
    bool late_update = false;

    bool operator==(const Hooks&) const = default;
  };

  template <class T>
  static constexpr Hooks HooksOf() {
    using Inherited = void (Component::*)();
    return {!std::is_same_v<decltype(&T::Start), Inherited>,
            !std::is_same_v<decltype(&T::FixedUpdate), Inherited>,
            !std::is_same_v<decltype(&T::Update), Inherited>,
            !std::is_same_v<decltype(&T::Animate), Inherited>,
            !std::is_same_v<decltype(&T::LateUpdate), Inherited>};
  }

  enum class Stage : std::uint8_t { Built, Awake, Started, Destroyed };

  Object* object_ = nullptr;
  std::uint64_t serial_ = 0;
  Hooks hooks_;
  Stage stage_ = Stage::Built;
  bool running_ = false;  // Between OnEnable and OnDisable.
};

}  // namespace host
