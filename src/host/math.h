// Vectors, boxes and colours, and the few operations on them that the game needs.
#pragma once

#include <algorithm>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x2.hpp>
#include <glm/mat4x4.hpp>

namespace host {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Affine = glm::mat3x2;  // Columns: x axis, y axis, origin.

inline constexpr Quat kNoRotation{1, 0, 0, 0};

// An upright rectangle, measured from its top left corner with y pointing down.
struct Box {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static Box Around(Vec2 centre, Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
  }
  Vec2 size() const { return {width, height}; }
  Vec2 centre() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  Box Intersection(const Box& other) const {
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    const float right = std::min(x + width, other.x + other.width);
    const float bottom = std::min(y + height, other.y + other.height);
    return {left, top, std::max(0.f, right - left), std::max(0.f, bottom - top)};
  }
  // The least box that holds both.
  Box Union(const Box& other) const;
  // Whether the two share more than `by` across and down.
  bool Overlaps(const Box& other, float by = 0) const;
  Box Shifted(Vec2 by) const { return {x + by.x, y + by.y, width, height}; }
  float Area() const { return width * height; }
  bool operator==(const Box&) const = default;
};

// The screen in logical units; the window scales it to whatever size it has.
inline constexpr Box kScreen{0, 0, 1280, 720};

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }
  constexpr Color Faded(float factor) const { return {r, g, b, a * factor}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kClear{0, 0, 0, 0};

inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }

// The direction of `v`, or the zero vector when `v` is too short to have one.
template <class Vector>
Vector Normalized(Vector v) {
  constexpr float kShortest = 0.00001f;
  const float length = glm::length(v);
  return length > kShortest ? v / length : Vector(0);
}

template <class Value>
Value Lerp(Value from, Value to, float t) {
  return from + (to - from) * t;
}

// Euler angles are in degrees and apply about z first, then x, then y.
Quat RotationFromEuler(Vec3 degrees);
Vec3 EulerFromRotation(Quat rotation);

// The direction of (x, y) in degrees, counted from the x axis toward the y axis.
float Heading(float x, float y);

inline Vec2 Apply(const Affine& transform, Vec2 point) { return transform * Vec3(point, 1); }

// The transform that applies `inner` first and `outer` after it.
inline Affine Compose(const Affine& outer, const Affine& inner) {
  return {outer * Vec3(inner[0], 0), outer * Vec3(inner[1], 0), Apply(outer, inner[2])};
}

// Scales, turns clockwise by `degrees`, and moves the origin to `position`.
Affine Placement(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1));

}  // namespace host
