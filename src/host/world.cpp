#include "host/world.h"

#include <algorithm>
#include <utility>

#include "host/log.h"

namespace host {
namespace {

void Call(Component& component, void (Component::*hook)()) {
  Guarded(component, [&] { (component.*hook)(); });
}

}  // namespace

Object& World::Enter(std::unique_ptr<Object> object, Object* parent) {
  Object& entered = Adopt(std::move(object), parent);
  entered.RefreshActive();
  // Inside something that is still being built, it comes to life with the whole.
  if (parent && !parent->live_) return entered;

  MakeLive(entered);
  for (Component* component : entered.GetAll<Component>()) Wake(*component);
  return entered;
}

void World::EnterChildrenOf(Object& holder) {
  const std::vector<Component*> components = holder.GetAll<Component>();
  for (Object* child : holder.children()) MakeLive(Adopt(Detach(*child), nullptr));
  for (Component* component : components) Wake(*component);
}

Object& World::Adopt(std::unique_ptr<Object> object, Object* parent) {
  object->parent_ = parent;
  return *(parent ? parent->children_ : top_level_).emplace_back(std::move(object));
}

std::unique_ptr<Object> World::Detach(Object& object) {
  auto& siblings = object.parent_ ? object.parent_->children_ : top_level_;
  const auto place = std::ranges::find(siblings, &object, &std::unique_ptr<Object>::get);
  std::unique_ptr<Object> detached = std::move(*place);
  siblings.erase(place);
  return detached;
}

std::vector<Object*> World::TopLevel() const {
  std::vector<Object*> list(top_level_.size());
  std::ranges::transform(top_level_, list.begin(), &std::unique_ptr<Object>::get);
  return list;
}

void World::ListTagged(Object& object) {
  if (std::ranges::find(tagged_, &object) == tagged_.end()) tagged_.push_back(&object);
}

void World::MakeLive(Object& object) {
  object.live_ = true;
  if (!object.tag_.empty()) ListTagged(object);
  for (const auto& child : object.children_) MakeLive(*child);
}

void World::Wake(Component& component) {
  component.serial_ = next_serial_++;
  Call(component, &Component::Awake);
  component.stage_ = Component::Stage::Awake;
  FollowActivity(component);
}

void World::FollowActivity(Component& component) {
  const bool active = component.object().active();
  if (component.stage_ == Component::Stage::Built) return;
  if (std::exchange(component.running_, active) == active) return;

  const bool unstarted = component.stage_ == Component::Stage::Awake;
  if (active && unstarted && component.hooks_ != Component::Hooks()) {
    starting_.emplace_back(&component);
  }
  Call(component, active ? &Component::OnEnable : &Component::OnDisable);
}

bool World::RunsBefore(const Component* a, const Component* b) {
  return std::pair(a->Order(), a->serial_) < std::pair(b->Order(), b->serial_);
}

template <class Function>
void World::ForEachListOf(const Component& component, Function function) {
  if (component.hooks_.fixed_update) function(fixed_update_);
  if (component.hooks_.update) function(update_);
  if (component.hooks_.animate) function(animate_);
  if (component.hooks_.late_update) function(late_update_);
}

void World::RunStarts() {
  // Whatever a first-frame step creates starts in this same frame.
  while (!starting_.empty()) {
    std::vector<Component*> due;
    for (const Handle<Component>& component : std::exchange(starting_, {})) {
      if (component) due.push_back(component.get());
    }
    std::ranges::sort(due, RunsBefore);
    for (Component* component : due) Start(*component);
  }
}

void World::Start(Component& component) {
  if (component.stage_ != Component::Stage::Awake || !component.running_) return;

  component.stage_ = Component::Stage::Started;
  ForEachListOf(component, [&](HookList& list) {
    list.insert(std::ranges::upper_bound(list, &component, RunsBefore), &component);
  });
  Call(component, &Component::Start);
}

void World::Run(const HookList& list, void (Component::*hook)()) {
  for (Component* component : list) {
    if (component->running_) Call(*component, hook);
  }
}

void World::Doom(Object& object) {
  if (!std::exchange(object.doomed_, true)) doomed_.emplace_back(&object);
}

void World::DestroyDoomed() {
  while (!doomed_.empty()) {
    for (const Handle<Object>& object : std::exchange(doomed_, {})) {
      if (object) DestroyNow(*object);
    }
  }
}

void World::Clear(Kept kept) {
  // Again and again, because a destruction hook may create objects.
  do {
    DestroyDoomed();
    for (const auto& object : top_level_) {
      if (!object->kept_ || kept == Kept::Go) Doom(*object);
    }
  } while (!doomed_.empty());
}

void World::DestroyNow(Object& object) {
  object.SetActive(false);

  // A hook may attach more to the dying object, and that gets its hook as well.
  for (bool more = true; more;) {
    more = false;
    for (Component* component : object.GetAll<Component>()) {
      constexpr auto kDestroyed = Component::Stage::Destroyed;
      if (std::exchange(component->stage_, kDestroyed) == kDestroyed) continue;
      Call(*component, &Component::OnDestroy);
      more = true;
    }
  }
  Forget(object);
  Detach(object);
}

void World::Forget(Object& object) {
  std::erase(tagged_, &object);
  for (const auto& component : object.components_) {
    ForEachListOf(*component, [&](HookList& list) { std::erase(list, component.get()); });
  }
  for (const auto& child : object.children_) Forget(*child);
}

}  // namespace host
