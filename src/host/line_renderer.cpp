/*
 * Draws a line of two or more points as coloured bands, then pictures moving along it. The band
 * mesh and the normals are kept until the points, profile or overhang differ, while the pictures
 * are placed from the clock on each draw. Positions are worked out with y up and flipped last.
 */
#include "host/line_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/time.h"

namespace host {
namespace {

// The painter's y points down.
Vec2 Flipped(Vec2 point) { return {point.x, -point.y}; }

}  // namespace

std::vector<Vec2> NormalsOf(std::span<const Vec3> points) {
  std::vector<Vec2> normals;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec3 ahead = points[std::min(i + 1, points.size() - 1)];
    // The tangent runs from the point before to the point after, which evens out a bend; each end
    // uses its one neighbour. A tangent of (1, 0) gives the normal (0, 1).
    const Vec3 tangent = Normalized(ahead - points[i > 0 ? i - 1 : 0]);
    normals.emplace_back(-tangent.y, tangent.x);
  }
  return normals;
}

void LineRenderer::Draw(Painter& painter) const {
  if (points.size() < 2) return;

  const Bands& bands = CurrentBands();
  painter.Draw(bands.mesh);
  DrawDrift(painter, bands.normals);
}

const LineRenderer::Bands& LineRenderer::CurrentBands() const {
  if (bands_.points == points && bands_.profile == profile && bands_.overhang == overhang) {
    return bands_;
  }
  bands_ = {
      .points = points, .profile = profile, .overhang = overhang, .normals = NormalsOf(points)};
  const std::vector<Vec2>& normals = bands_.normals;
  MeshDraw& mesh = bands_.mesh;
  // The outer bands come first, so that they never cover the middle on the inside of a bend.
  for (std::size_t band = profile.size(); band-- > 1;) {
    for (const float side : {-1.f, 1.f}) {
      const auto vertex = [&](std::size_t i, const Stop& stop) {
        // Only the end points move: (normal.y, -normal.x) is the line's direction, so a negative
        // step goes back from the start and a positive one on from the end.
        const float beyond = i == 0 ? -overhang : i + 1 == points.size() ? overhang : 0;
        const Vec2 middle = Vec2(points[i]) + Vec2(normals[i].y, -normals[i].x) * beyond;
        return MeshDraw::Vertex{Flipped(middle + normals[i] * stop.offset * side), stop.color};
      };
      const Stop& inner = profile[band - 1];
      const Stop& outer = profile[band];
      for (std::size_t i = 1; i < points.size(); ++i) {
        mesh.triangles.insert(mesh.triangles.end(),
                              {vertex(i - 1, inner), vertex(i - 1, outer), vertex(i, outer),
                               vertex(i - 1, inner), vertex(i, outer), vertex(i, inner)});
      }
    }
  }
  return bands_;
}

void LineRenderer::DrawDrift(Painter& painter, const std::vector<Vec2>& normals) const {
  for (int each = 0; each < drift.count; ++each) {
    const double share = std::fmod(time::Now() / drift.seconds + 1.0 * each / drift.count, 1.0);
    // With 5 points, a share of 0.6 gives 2.4: 0.4 of the way from point 2 to point 3. A share
    // below 1 keeps i + 1 within the points.
    const double along = share * static_cast<double>(points.size() - 1);
    const auto i = static_cast<std::size_t>(along);
    const auto t = static_cast<float>(along - std::floor(along));

    // Multiples of the golden ratio scatter the lanes evenly.
    const auto lane = static_cast<float>(std::fmod(each * std::numbers::phi, 1.0) * 2 - 1);
    const Vec2 normal = Lerp(normals[i], normals[i + 1], t);
    const Vec2 place = Vec2(Lerp(points[i], points[i + 1], t)) + normal * lane * drift.spread;
    const auto shimmer = static_cast<float>(0.5 + 0.5 * std::sin(time::Now() * 1.7 + each * 2.4));
    // The heading is the line's direction, (normal.y, -normal.x), with its y flipped.
    painter.Draw(drift.sprite,
                 {.box = Box::Around(Vec2(0), drift.size),
                  .color = Color().Faded(shimmer),
                  .placement = Placement(Flipped(place), Heading(normal.y, normal.x))});
  }
}

}  // namespace host
