/*
 * Builds a draw list in three steps: Gather walks the active objects and collects their visuals
 * with the look that each inherits, a sort puts these in drawing order, and each visual then draws
 * itself into the list. The entries, the list and the drawers are members that each Paint clears
 * and refills, so a list returned earlier changes with the next call.
 */
#include "host/scene_painter.h"

#include <algorithm>
#include <tuple>

#include "host/camera.h"
#include "host/canvas.h"
#include "host/log.h"
#include "host/scene.h"

namespace host {
namespace {

Mat4 LocalMatrix(const Object& object) {
  // A point is scaled first, then turned, then moved, as the scale goes onto the rotation's
  // columns.
  Mat4 matrix = glm::mat4_cast(RotationFromEuler(object.local_euler));
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= object.local_scale[axis];
  matrix[3] = glm::vec4(object.local_position, 1);
  return matrix;
}

}  // namespace

const DrawList& ScenePainter::Paint() {
  entries_.clear();
  const Camera* camera = Camera::TryMain();
  for (const Object* top : TopLevelObjects()) {
    if (top->TryGet<Canvas>()) {
      Gather(*top, Canvas::Projection(), {.layer = SortingLayer::Screen});
    } else if (camera) {
      Gather(*top, camera->Projection(), {});
    }
  }

  // Stable, so that visuals with equal keys keep the order of the walk, parents before their
  // children.
  std::ranges::stable_sort(entries_, {}, [](const Entry& entry) {
    return std::tuple(entry.look.in_hand, entry.visual->sorting_layer.value_or(entry.look.layer),
                      entry.look.group_order, entry.look.depth, entry.visual->sorting_order);
  });

  list_.clear();
  drawers_.clear();
  for (const Entry& entry : entries_) {
    Painter painter(entry.look, list_);
    Guarded(*entry.visual, [&] { entry.visual->Draw(painter); });
    // Names this visual for each item it has just added: if the list grew from 3 to 5, items 3 and
    // 4 are its own.
    drawers_.resize(list_.size(), entry.visual);
  }
  return list_;
}

void ScenePainter::Gather(const Object& object, const Mat4& parent, Look look) {
  if (!object.active()) return;

  const Mat4 matrix = parent * LocalMatrix(object);
  look.transform = Compose(look.reshape, {Vec2(matrix[0]), -Vec2(matrix[1]), Vec2(matrix[3])});

  const std::size_t first = entries_.size();
  for (const auto& component : object.components_) {
    if (const auto* visual = dynamic_cast<const Visual*>(component.get())) {
      visual->Style(look);
      entries_.push_back({visual, {}});
    }
  }
  if (!look.visible) {
    entries_.resize(first);
    return;
  }
  // Waits until all components are styled, as a later visual may still change the look that the
  // object's visuals share.
  for (std::size_t i = first; i < entries_.size(); ++i) entries_[i].look = look;
  for (const auto& child : object.children_) Gather(*child, matrix, look);
}

}  // namespace host
