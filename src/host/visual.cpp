/*
 * Turns sprites, texts and meshes into entries of one draw list, in call order, each placed,
 * tinted and clipped by the painter's current look.
 */
#include "host/visual.h"

#include <cmath>
#include <utility>

namespace host {

void Look::Scale(float factor) {
  // The shift keeps the origin in place: at 10 with a factor of 2 it is -10, and 10 * 2 - 10 is 10
  // again.
  const Affine about_origin = Placement(transform[2] * (1 - factor), 0, Vec2(factor));
  transform = Compose(about_origin, transform);
  reshape = Compose(about_origin, reshape);
}

// The nudge is added last, so no scale or rotation alters it.
Affine Painter::ToScreen() const {
  return {look_.transform[0], look_.transform[1], look_.transform[2] + look_.nudge};
}

void Painter::Draw(const Sprite& sprite, const Stamp& stamp) {
  const Color color = stamp.color * look_.tint;
  if (color.a <= 0 || stamp.box.width <= 0 || stamp.box.height <= 0) return;

  // Stretches the unit square over the stamp's box: (1, 1) lands on its far corner, before the
  // placement and the look apply.
  const Affine box{{stamp.box.width, 0}, {0, stamp.box.height}, {stamp.box.x, stamp.box.y}};
  const Affine transform = Compose(ToScreen(), Compose(stamp.placement, box));
  list_.push_back(
      {SpriteDraw{sprite.path, transform, stamp.source, color, stamp.additive}, look_.clip});
}

void Painter::Draw(std::string_view text, const Box& box, TextStyle style) {
  if (text.empty()) return;

  // Text stays upright; of the transform it takes only the place and the scale.
  const float scale = glm::length(look_.transform[1]);
  style.size = std::round(style.size * scale);
  style.color = style.color * look_.tint;
  style.outline = style.outline * look_.tint;
  const Box on_screen = Box::Around(Apply(ToScreen(), box.centre()), box.size() * scale);
  list_.push_back({TextDraw{text, on_screen, style}, look_.clip});
}

void Painter::Draw(MeshDraw mesh) {
  const Affine transform = ToScreen();
  for (MeshDraw::Vertex& vertex : mesh.triangles) {
    vertex = {Apply(transform, vertex.position), vertex.color * look_.tint};
  }
  list_.push_back({std::move(mesh), look_.clip});
}

void SortingGroup::Style(Look& look) const {
  // Without a layer of its own the group keeps the one inherited; its order always replaces the
  // look's.
  look.layer = sorting_layer.value_or(look.layer);
  look.group_order = sorting_order;
  look.depth = look.transform[2].y;
}

}  // namespace host
