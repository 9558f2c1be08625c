// One frame's picture as plain data, back to front, in logical screen units with y down.
#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "host/math.h"

namespace host {

inline constexpr Box kWholeSprite{0, 0, 1, 1};

struct SpriteDraw {
  std::string_view sprite;  // Empty for a plain fill with the colour.
  Affine transform;         // Takes the unit square to the screen.
  Box source;               // The part of the sprite that fills that square, in shares of its size.
  Color color;
  bool additive = false;
};

enum class Align { Start, Centre, End };

struct TextStyle {
  float size = 18;
  Color color;
  Align horizontal = Align::Centre;
  Align vertical = Align::Centre;
  bool wrap = false;  // Also break lines at the box's width, not only at line feeds.
  bool bold = false;
  Color outline = kClear;  // Drawn around the letters.
};

struct TextDraw {
  std::string_view text;
  Box box;
  TextStyle style;
};

struct MeshDraw {
  struct Vertex {
    Vec2 position;
    Color color;
  };
  std::vector<Vertex> triangles;  // Three vertices each.
};

struct DrawItem {
  std::variant<SpriteDraw, TextDraw, MeshDraw> shape;
  Box clip = kScreen;
};

// Its texts and sprite names point into the scene, and are good until the next frame begins.
using DrawList = std::vector<DrawItem>;

}  // namespace host
