// Points on Bezier curves. `t` is clamped to 0..1.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "host/math.h"

// Evaluates curves of degree two to five by repeated interpolation: each round of PointOn replaces
// neighbouring points with the point between them at `t`, until one is left. The public methods
// just put their arguments in path order, which matters because QuadraticPoint and CubicPoint take
// the end point before the control points.
class BezierCurveSystem {
  using Vec3 = host::Vec3;

  template <std::size_t N>
  static Vec3 PointOn(std::array<Vec3, N> points, float t) {
    t = std::clamp(t, 0.f, 1.f);
    for (std::size_t count = N - 1; count > 0; --count) {
      // Going upwards lets the array, a private copy, be its own scratch space, since points[i +
      // 1] still holds the last round's value. On one axis, 0, 2, 8 at t = 0.5 become 1, 5 and
      // then 3.
      for (std::size_t i = 0; i < count; ++i) points[i] = host::Lerp(points[i], points[i + 1], t);
    }
    return points[0];
  }

 public:
  static Vec3 QuadraticPoint(Vec3 startPoint, Vec3 endPoint, Vec3 controlPoint, float t) {
    return PointOn(std::array{startPoint, controlPoint, endPoint}, t);
  }
  static Vec3 CubicPoint(Vec3 startPoint, Vec3 endPoint, Vec3 controlPointStart,
                         Vec3 controlPointEnd, float t) {
    return PointOn(std::array{startPoint, controlPointStart, controlPointEnd, endPoint}, t);
  }
  static Vec3 QuarticPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4, float t) {
    return PointOn(std::array{p0, p1, p2, p3, p4}, t);
  }
  static Vec3 QuinticPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4, Vec3 p5, float t) {
    return PointOn(std::array{p0, p1, p2, p3, p4, p5}, t);
  }
};
