// Finds or makes the components of which the publisher's side needs just one.
#pragma once

#include <vector>

#include "host/scene.h"
#include "host/text.h"

namespace MyHelper {

// The first active `T`, or else a new one on an object that outlives scene loads. That object is
// named after the class, which is how the far side of the bridge addresses it.
template <class T>
T& Create() {
  const std::vector<T*> existing = host::FindComponents<T>();
  if (!existing.empty()) return *existing.front();

  host::Object& object = host::CreateObject(host::TypeName(typeid(T)));
  host::KeepAcrossScenes(object);
  return object.Add<T>();
}

}  // namespace MyHelper
