// A sheet of widgets that is shown or hidden as a whole.
#pragma once

#include "host/object.h"
#include "host/visual.h"

namespace host {

// On a top-level object it makes the whole tree a part of the screen, drawn over the world, with
// the object's origin at the screen's centre. Further down it only shows and hides: the objects of
// a hidden canvas stay active, but are neither drawn nor pointed at.
class Canvas final : public Visual {
 public:
  bool enabled = true;

  static Mat4 Projection();  // From the space of a top-level canvas to the screen.

  void Style(Look& look) const override { look.visible = look.visible && enabled; }
};

// Where a widget lies on the screen.
Box ScreenBoxOf(const Object& widget);

// Whether a widget is active and under no hidden canvas. It may still lie outside the screen.
bool IsShown(const Object& widget);

}  // namespace host
