/*
 * Passes requests about objects on to the current World and keeps the state of a scene change in a
 * per-run record. Searches see active objects only: the path search walks down from the top-level
 * objects, and the tag searches filter the world's tagged list. A scene change takes two steps.
 * Load only notes the name; CompleteLoad later clears the old objects, builds the new scene under
 * a temporary root, enters its children into the world and then tells the listeners.
 */
#include "host/scene.h"

#include <algorithm>
#include <optional>

#include "host/log.h"
#include "host/routine.h"
#include "host/world.h"

namespace host {
namespace {

// Goes depth first in child order, and an inactive object hides its whole subtree. For "a/b", an
// object named "a" asks Find for "b"; if that gives nothing or an inactive object, the search goes
// on among the children, so a later "a/b" can still match.
Object* FindBelow(Object& object, std::string_view path) {
  if (!object.active()) return nullptr;

  const std::size_t slash = path.find('/');
  if (object.name == path.substr(0, slash)) {
    Object* found = slash == std::string_view::npos ? &object : object.Find(path.substr(slash + 1));
    if (found && found->active()) return found;
  }
  for (std::size_t i = 0; i < object.child_count(); ++i) {
    if (Object* found = FindBelow(object.child(i), path)) return found;
  }
  return nullptr;
}

auto ActiveWithTag(std::string_view tag) {
  return [tag](const Object* object) { return object->active() && object->tag() == tag; };
}

}  // namespace

Object& CreateObject(std::string name) {
  return World::Current().Enter(std::make_unique<Object>(std::move(name)), nullptr);
}

Object& Instantiate(const Template& source, Object* parent) {
  return World::Current().Enter(source.Build(), parent);
}

Object& Instantiate(const Template& source, Vec3 position, Quat rotation) {
  std::unique_ptr<Object> copy = source.Build();
  copy->SetPosition(position);
  copy->SetRotation(rotation);
  return World::Current().Enter(std::move(copy), nullptr);
}

void Destroy(Object& object, float delay) {
  if (delay > 0) {
    // The call comes back with the default delay of 0 and so takes the other branch.
    CallAfter(object, delay, [&object] { Destroy(object); });
  } else {
    World::Current().Doom(object);
  }
}

void KeepAcrossScenes(Object& object) { World::Keep(object); }

std::vector<Object*> TopLevelObjects() { return World::Current().TopLevel(); }

Object* FindObject(std::string_view path) {
  for (Object* top : TopLevelObjects()) {
    if (Object* found = FindBelow(*top, path)) return found;
  }
  return nullptr;
}

bool AnyWithTag(std::string_view tag) {
  return std::ranges::any_of(World::Current().tagged(), ActiveWithTag(tag));
}

std::vector<Object*> FindWithTag(std::string_view tag) {
  std::vector<Object*> found;
  std::ranges::copy_if(World::Current().tagged(), std::back_inserter(found), ActiveWithTag(tag));
  return found;
}

namespace scenes {
namespace {

struct Scenes {
  std::string current;
  std::optional<std::string> requested;
  bool unloading = false;
  CallbackList<const std::string&> on_loaded;
};

void Unload(World::Kept kept) {
  PerRun<Scenes>().unloading = true;
  World::Current().Clear(kept);
  PerRun<Scenes>().unloading = false;
}

}  // namespace

void Load(std::string_view name) {
  if (PerRun<Library>().FindScene(name)) {
    // Copies the name, so the view need not outlive this call. A second Load before CompleteLoad
    // replaces the first.
    PerRun<Scenes>().requested = name;
  } else {
    log::Error("there is no scene \"{}\"", name);
  }
}

const std::string& CurrentName() { return PerRun<Scenes>().current; }
bool IsUnloading() { return PerRun<Scenes>().unloading; }
CallbackList<const std::string&>& OnLoaded() { return PerRun<Scenes>().on_loaded; }

void CompleteLoad() {
  Scenes& state = PerRun<Scenes>();
  if (!state.requested) return;

  // Emptied before any hook or listener runs, so that a Load made by one of them stays as a new
  // request for the next CompleteLoad.
  state.current = *std::exchange(state.requested, std::nullopt);
  Unload(World::Kept::Stay);

  Object scene(state.current);
  Guarded(scene, [&] {
    (*PerRun<Library>().FindScene(state.current))(scene);
    // Comes before the listeners, so that they are told only once the scene's objects have been
    // entered.
    World::Current().EnterChildrenOf(scene);
    state.on_loaded(state.current);
  });
}

void UnloadEverything() { Unload(World::Kept::Go); }

}  // namespace scenes
}  // namespace host
