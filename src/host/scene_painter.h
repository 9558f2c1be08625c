// Walks the scene and turns what can be seen into a draw list.
#pragma once

#include <vector>

#include "host/draw_list.h"
#include "host/object.h"
#include "host/visual.h"

namespace host {

class ScenePainter {
 public:
  const DrawList& Paint();
  // Of each item of the last list, the visual that drew it.
  const Visual& DrawerOf(std::size_t item) const { return *drawers_.at(item); }

 private:
  struct Entry {
    const Visual* visual;
    Look look;
  };

  // `parent` takes the parent's own space to the screen.
  void Gather(const Object& object, const Mat4& parent, Look look);

  std::vector<Entry> entries_;
  DrawList list_;
  std::vector<const Visual*> drawers_;
};

}  // namespace host
