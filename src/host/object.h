// A node of the scene: a name, a place, children, and the components that give it behaviour.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "host/component.h"
#include "host/handle.h"
#include "host/math.h"

namespace host {

// Objects are freed only between frames' hooks, so a plain pointer is good until the end of the
// frame, and for as long as its holder lives when it points into the holder's own object tree.
// Anything else keeps a Handle.
class Object final : public Referent {
 public:
  explicit Object(std::string name) : name(std::move(name)) {}

  std::string name;
  int layer = 0;  // 0 to 31; physics queries choose by it.

  // Relative to the parent. In the world y is up; on a canvas the position is the widget's centre,
  // in logical units from the parent's centre, also with y up.
  Vec3 local_position{0};
  Vec3 local_euler{0};
  Vec3 local_scale{1};
  Vec2 size{0};  // A widget's width and height.

  Vec3 position() const { return parent_ ? parent_->ToWorld(local_position) : local_position; }
  void SetPosition(Vec3 world) { local_position = parent_ ? parent_->ToLocal(world) : world; }
  Quat rotation() const;
  void SetRotation(Quat world);
  Vec3 ToWorld(Vec3 local) const;
  Vec3 ToLocal(Vec3 world) const;

  const std::string& tag() const { return tag_; }
  void SetTag(std::string_view tag);

  bool active() const { return active_; }  // Switched on, like every one of its ancestors.
  bool active_self() const { return active_self_; }
  void SetActive(bool active);

  // Destroyed at the end of this frame.
  bool doomed() const { return doomed_; }

  Object* parent() const { return parent_; }
  std::size_t child_count() const { return children_.size(); }
  Object& child(std::size_t index) const { return *children_.at(index); }
  std::vector<Object*> children() const;
  Object& AddChild(std::string child_name);
  void SetParent(Object* parent);  // Keeps the world position. Null means the top level.

  // The descendant at a path such as "Canvas/HealthImage", active or not.
  Object* Find(std::string_view path) const;
  Object& At(std::string_view path) const;  // Throws when there is none.
  template <class T>
  T& At(std::string_view path) const {
    return At(path).Get<T>();
  }

  // On an object of the running scene the creation hook runs at once.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    Attach(std::move(owned), Component::HooksOf<T>());
    return component;
  }

  template <class T>
  T* TryGet() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  template <class T>
  T& Get() const {
    T* component = TryGet<T>();
    if (!component) ThrowMissing(typeid(T));
    return *component;
  }

  // Every `T` on this object and below it, active or not, in hierarchy order.
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> found;
    Collect(found);
    return found;
  }

  // Calls a hook on each component of this object.
  template <class... Args>
  void Notify(void (Component::*hook)(Args&...), Args&... args) const;

 private:
  friend class World;
  friend class ScenePainter;

  template <class T>
  void Collect(std::vector<T*>& found) const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const auto& each : children_) each->Collect(found);
  }

  void Attach(std::unique_ptr<Component> component, Component::Hooks hooks);
  void RefreshActive();
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  std::string tag_;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_self_ = true;
  bool active_ = true;
  bool live_ = false;  // In the running scene, as opposed to still being built.
  bool doomed_ = false;
  bool kept_ = false;
};

}  // namespace host
