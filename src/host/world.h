// Owns the scene's objects and takes their components through life. The host's own; the game goes
// through scene.h.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/object.h"
#include "host/per_run.h"

namespace host {

class World {
 public:
  static World& Current() { return PerRun<World>(); }

  // Makes finished objects part of the scene, then runs their creation hooks.
  Object& Enter(std::unique_ptr<Object> object, Object* parent);
  void EnterChildrenOf(Object& holder);

  Object& Adopt(std::unique_ptr<Object> object, Object* parent);
  std::unique_ptr<Object> Detach(Object& object);
  std::vector<Object*> TopLevel() const;

  void ListTagged(Object& object);
  const std::vector<Object*>& tagged() const { return tagged_; }

  void Wake(Component& component);
  void FollowActivity(Component& component);

  void RunStarts();
  void RunFixedUpdates() const { Run(fixed_update_, &Component::FixedUpdate); }
  void RunUpdates() const { Run(update_, &Component::Update); }
  void RunAnimations() const { Run(animate_, &Component::Animate); }
  void RunLateUpdates() const { Run(late_update_, &Component::LateUpdate); }

  void Doom(Object& object);
  void DestroyDoomed();

  enum class Kept { Stay, Go };
  static void Keep(Object& object) { object.kept_ = true; }
  void Clear(Kept kept);

 private:
  // A list changes only between walks: components join at their start and leave when freed.
  using HookList = std::vector<Component*>;

  static bool RunsBefore(const Component* a, const Component* b);
  static void Run(const HookList& list, void (Component::*hook)());
  template <class Function>
  void ForEachListOf(const Component& component, Function function);

  void MakeLive(Object& object);
  void Start(Component& component);
  void DestroyNow(Object& object);
  void Forget(Object& object);

  std::vector<std::unique_ptr<Object>> top_level_;
  std::vector<Object*> tagged_;
  std::vector<Handle<Component>> starting_;
  std::vector<Handle<Object>> doomed_;
  HookList fixed_update_;
  HookList update_;
  HookList animate_;
  HookList late_update_;
  std::uint64_t next_serial_ = 0;
};

}  // namespace host
