/*
 * Maps widgets to boxes on the screen and decides whether they are shown, by walking up their
 * parents.
 */
#include "host/canvas.h"

namespace host {

Mat4 Canvas::Projection() {
  return glm::scale(glm::translate(Mat4(1), Vec3(kScreen.centre(), 0)), {1, -1, 1});
}

Box ScreenBoxOf(const Object& widget) {
  Vec2 size = widget.size;
  for (const Object* each = &widget; each; each = each->parent()) size *= Vec2(each->local_scale);
  const Vec3 centre = widget.position();
  // A negative scale mirrors a widget; without glm::abs its box would get a negative size.
  return Box::Around(kScreen.centre() + Vec2(centre.x, -centre.y), glm::abs(size));
}

bool IsShown(const Object& widget) {
  for (const Object* each = &widget; each; each = each->parent()) {
    const auto* canvas = each->TryGet<Canvas>();
    if (canvas && !canvas->enabled) return false;
  }
  return widget.active();
}

}  // namespace host
