// Creating, finding and destroying the objects of the running scene, and changing scenes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/callback.h"
#include "host/library.h"
#include "host/object.h"

namespace host {

// A new, empty object at the top level.
Object& CreateObject(std::string name);

// A copy of a template, named after it with "(Clone)" appended. Its creation hooks have run.
Object& Instantiate(const Template& source, Object* parent = nullptr);
Object& Instantiate(const Template& source, Vec3 position, Quat rotation);

// Takes effect at the end of the frame in which `delay` has passed. May be asked for twice.
void Destroy(Object& object, float delay = 0);

// Lets a top-level object outlive scene loads.
void KeepAcrossScenes(Object& object);

std::vector<Object*> TopLevelObjects();

// These see active objects only. `path` may start at any depth.
Object* FindObject(std::string_view path);
bool AnyWithTag(std::string_view tag);
std::vector<Object*> FindWithTag(std::string_view tag);  // Oldest first.

template <class T>
std::vector<T*> FindComponents() {
  std::vector<T*> found;
  for (const Object* top : TopLevelObjects()) {
    for (T* component : top->GetAll<T>()) {
      if (component->object().active()) found.push_back(component);
    }
  }
  return found;
}

namespace scenes {

// Replaces the current scene at the start of the next frame. An unknown name logs an error.
void Load(std::string_view name);

const std::string& CurrentName();

// True while the objects of a scene that is being left are destroyed.
bool IsUnloading();

// Raised with the scene's name after its creation hooks and before its first frame.
CallbackList<const std::string&>& OnLoaded();

// For the engine.
void CompleteLoad();
void UnloadEverything();

}  // namespace scenes
}  // namespace host
