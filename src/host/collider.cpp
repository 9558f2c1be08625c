/*
 * Answers overlap and ray queries for boxes and flat triangle meshes, and keeps the run's lists of
 * colliders. Box against box and box against triangle share one separating-axis test, while
 * spheres are measured by distance, against a mesh as the disc that its plane cuts from them. Mesh
 * queries first bring the other shape into the mesh object's space, where the triangles lie at z =
 * 0. The lists hold plain pointers, so whatever Awake adds OnDestroy must take out.
 */
#include "host/collider.h"

#include <algorithm>
#include <limits>
#include <span>

#include "host/per_run.h"

namespace host {
namespace {

using Axes = std::array<Vec3, 3>;

// A box or a triangle, as the separating-axis test needs it.
struct Convex {
  // Only a view: the array of corners must outlive this value.
  std::span<const Vec3> corners;
  Axes edges;
};

Axes AxesOf(const OrientedBox& box) {
  const glm::mat3 axes = glm::mat3_cast(box.rotation);
  return {axes[0], axes[1], axes[2]};
}

std::array<Vec3, 8> CornersOf(const OrientedBox& box) {
  std::array<Vec3, 8> corners;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec3 side((i & 1) != 0 ? 1 : -1, (i & 2) != 0 ? 1 : -1, (i & 4) != 0 ? 1 : -1);
    corners[i] = box.centre + box.rotation * (side * box.half_size);
  }
  return corners;
}

bool ApartAlong(Vec3 axis, const Convex& a, const Convex& b) {
  const auto along = [axis](Vec3 corner) { return glm::dot(corner, axis); };
  const auto [a_low, a_high] = std::ranges::minmax(a.corners, {}, along);
  const auto [b_low, b_high] = std::ranges::minmax(b.corners, {}, along);
  return along(a_high) < along(b_low) || along(b_high) < along(a_low);
}

// Two convex shapes are apart exactly when the cross product of some two edges separates them.
bool Intersect(const Convex& a, const Convex& b) {
  const std::array edges{a.edges[0], a.edges[1], a.edges[2], b.edges[0], b.edges[1], b.edges[2]};
  // Pairs within one shape count too: two edges of a box give the normal of a face, two of a
  // triangle the normal of its plane. Parallel edges give a zero axis, on which every corner lands
  // at 0, so such a pair separates nothing.
  for (std::size_t i = 0; i < edges.size(); ++i) {
    for (std::size_t j = i + 1; j < edges.size(); ++j) {
      if (ApartAlong(glm::cross(edges[i], edges[j]), a, b)) return false;
    }
  }
  return true;
}

bool DiscTouches(Vec2 centre, float radius, const MeshCollider::Triangle& triangle) {
  const auto& [a, b, c] = triangle;
  const Vec2 nearest_in_bounds =
      glm::clamp(centre, glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)));
  if (glm::dot(nearest_in_bounds - centre, nearest_in_bounds - centre) > radius * radius) {
    return false;
  }

  int edges_with_centre_on_left = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    const Vec2 edge = triangle[(i + 1) % 3] - triangle[i];
    const Vec2 offset = centre - triangle[i];
    const float length_squared = glm::dot(edge, edge);
    // An edge of no length is measured from its start corner, which avoids a division by zero.
    const float along = length_squared > 0 ? glm::dot(offset, edge) / length_squared : 0;
    if (glm::length(offset - edge * std::clamp(along, 0.f, 1.f)) <= radius) return true;
    if (edge.x * offset.y > edge.y * offset.x) ++edges_with_centre_on_left;
  }
  // Reached only when no edge is within the radius. Counts of 0 and 3 both mean that the centre is
  // inside, so triangles may wind either way; 1 or 2 means outside.
  return edges_with_centre_on_left % 3 == 0;
}

}  // namespace

void Collider::Awake() { PerRun<Colliders>().all.push_back(this); }

void Collider::OnDestroy() { std::erase(PerRun<Colliders>().all, this); }

void BoxCollider::Awake() {
  Collider::Awake();
  PerRun<Colliders>().boxes.push_back(this);
}

void BoxCollider::OnDestroy() {
  Collider::OnDestroy();
  std::erase(PerRun<Colliders>().boxes, this);
}

std::optional<float> BoxCollider::Entry(const Ray& ray) const {
  const Vec3 offset = Bounds().centre - ray.origin;
  // Starting at 0 makes a ray that begins inside the box enter at 0, and rules out a box behind
  // the origin, whose `leave` is negative.
  float enter = 0;
  float leave = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    if (ray.direction[axis] == 0) {
      if (std::abs(offset[axis]) > half_size_[axis]) return std::nullopt;
      continue;
    }
    // With the centre 10 ahead, a half size of 2 and a direction of 0.5 on this axis, the middle
    // is at 20 and the reach 4: the ray is between these two faces from 16 to 24.
    const float middle = offset[axis] / ray.direction[axis];
    const float reach = half_size_[axis] / std::abs(ray.direction[axis]);
    enter = std::max(enter, middle - reach);
    leave = std::min(leave, middle + reach);
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

bool BoxCollider::Overlaps(Vec3 centre, float radius) const {
  // How far the centre lies outside the box on each axis, 0 where it is within. A half size of 1
  // and an offset of (4, 0, 5) give a gap of (3, 0, 4), which a radius of 5 just touches.
  const Vec3 gap = glm::max(glm::abs(centre - Bounds().centre) - half_size_, Vec3(0));
  return glm::dot(gap, gap) <= radius * radius;
}

bool BoxCollider::Overlaps(const OrientedBox& box) const {
  const OrientedBox own = Bounds();
  // The corner arrays are temporaries that live until Intersect returns, as long as the spans need
  // them.
  return Intersect({CornersOf(own), AxesOf(own)}, {CornersOf(box), AxesOf(box)});
}

bool MeshCollider::Overlaps(Vec3 centre, float radius) const {
  const Vec3 local = object().ToLocal(centre);
  if (std::abs(local.z) > radius) return false;

  // A sphere of radius 5 whose centre is 3 off the plane cuts a disc of radius 4. The check above
  // keeps the root's operand from going negative.
  const float cut_radius = std::sqrt(radius * radius - local.z * local.z);
  return std::ranges::any_of(triangles, [&](const Triangle& triangle) {
    return DiscTouches(local, cut_radius, triangle);
  });
}

bool MeshCollider::Overlaps(const OrientedBox& box) const {
  const OrientedBox local{object().ToLocal(box.centre), box.half_size,
                          glm::inverse(object().rotation()) * box.rotation};
  const std::array<Vec3, 8> box_corners = CornersOf(local);
  const Convex shape{box_corners, AxesOf(local)};
  return std::ranges::any_of(triangles, [&](const Triangle& triangle) {
    const std::array p{Vec3(triangle[0], 0), Vec3(triangle[1], 0), Vec3(triangle[2], 0)};
    return Intersect(shape, {p, {p[1] - p[0], p[2] - p[1], p[0] - p[2]}});
  });
}

}  // namespace host
