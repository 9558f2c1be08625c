/*
 * Works out world placement on demand by walking up the parents, while activity is cached in
 * `active_` and pushed down the tree when it changes. Tagging, activity and waking reach
 * World::Current() only for live objects, so a tree still being built runs no hooks from here.
 */
#include "host/object.h"

#include <algorithm>
#include <stdexcept>

#include "host/log.h"
#include "host/world.h"

namespace host {

Quat Object::rotation() const {
  const Quat local = RotationFromEuler(local_euler);
  return parent_ ? parent_->rotation() * local : local;
}

void Object::SetRotation(Quat world) {
  local_euler = EulerFromRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

Vec3 Object::ToWorld(Vec3 local) const {
  // Each level scales, then turns, then moves, and hands the result to its parent. With scale 2
  // and position (5, 0, 0), the point (1, 0, 0) becomes (7, 0, 0).
  for (const Object* each = this; each; each = each->parent_) {
    local *= each->local_scale;
    if (each->local_euler != Vec3(0)) local = RotationFromEuler(each->local_euler) * local;
    local += each->local_position;
  }
  return local;
}

Vec3 Object::ToLocal(Vec3 world) const {
  // Undoes ToWorld from the root down, with the steps reversed. No component of a scale may be 0,
  // since it is a divisor.
  const Vec3 offset = (parent_ ? parent_->ToLocal(world) : world) - local_position;
  return glm::inverse(RotationFromEuler(local_euler)) * offset / local_scale;
}

void Object::SetTag(std::string_view tag) {
  // Tests the old tag, so it must come before the assignment. Going from one tag to another does
  // not list the object again.
  if (live_ && tag_.empty() && !tag.empty()) World::Current().ListTagged(*this);
  tag_ = tag;
}

void Object::SetActive(bool active) {
  active_self_ = active;
  RefreshActive();
}

void Object::RefreshActive() {
  const bool active = active_self_ && (!parent_ || parent_->active_);
  // Descendants depend on this object only through `active_`, so when it stays the same the whole
  // subtree is already right.
  if (std::exchange(active_, active) == active) return;

  // By index, because a hook may add components and children.
  for (std::size_t i = 0; live_ && i < components_.size(); ++i) {
    World::Current().FollowActivity(*components_[i]);
  }
  // children() returns a copy of the list, so a hook that adds a child cannot upset this loop.
  for (Object* each : children()) each->RefreshActive();
}

std::vector<Object*> Object::children() const {
  std::vector<Object*> list(children_.size());
  std::ranges::transform(children_, list.begin(), [](const auto& each) { return each.get(); });
  return list;
}

Object& Object::AddChild(std::string child_name) {
  Object& added = *children_.emplace_back(std::make_unique<Object>(std::move(child_name)));
  added.parent_ = this;
  added.active_ = active_;
  added.live_ = live_;
  return added;
}

void Object::SetParent(Object* parent) {
  if (parent == parent_) return;
  // Starts at `parent` itself, so an object is also refused as its own parent. A cycle would make
  // the walks up the tree endless.
  for (const Object* above = parent; above; above = above->parent_) {
    if (above == this) throw std::logic_error(Format("\"{}\" cannot be its own ancestor", name));
  }

  // Read before the move, because it depends on the old parent; SetPosition then converts it
  // through the new one. Local rotation and scale are left as they are.
  const Vec3 world = position();
  World& scene = World::Current();
  scene.Adopt(scene.Detach(*this), parent);
  SetPosition(world);
  RefreshActive();
}

Object* Object::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& each : children_) {
    // Only the first child of a given name is searched; a later namesake is not tried if the rest
    // of the path fails.
    if (each->name != path.substr(0, slash)) continue;
    return slash == std::string_view::npos ? each.get() : each->Find(path.substr(slash + 1));
  }
  return nullptr;
}

Object& Object::At(std::string_view path) const {
  Object* found = Find(path);
  if (!found) throw std::logic_error(Format("\"{}\" has no child \"{}\"", name, path));
  return *found;
}

void Object::Attach(std::unique_ptr<Component> component, Component::Hooks hooks) {
  component->object_ = this;
  component->hooks_ = hooks;
  Component& added = *components_.emplace_back(std::move(component));
  // Comes last, so that the creation hook finds the component already attached to its object.
  if (live_) World::Current().Wake(added);
}

template <class... Args>
void Object::Notify(void (Component::*hook)(Args&...), Args&... args) const {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    // Guarded one by one, so an exception derived from std::exception in one component does not
    // keep the hook from the next.
    Guarded(component, [&] { (component.*hook)(args...); });
  }
}
// The template's body is in this file, so a hook with other parameters needs its own instantiation
// here to link.
template void Object::Notify(void (Component::*)()) const;
template void Object::Notify(void (Component::*)(Collider&), Collider&) const;

void Object::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(Format("\"{}\" has no {}", name, TypeName(type)));
}

}  // namespace host
