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

 private:
  struct Entry {
    const Visual* visual;
    Look look;
  };

  // `parent` takes the parent's own space to the screen.
  void Gather(const Object& object, const Mat4& parent, Look look);

  std::vector<Entry> entries_;
  DrawList list_;
};

}  // namespace host
