// Components that can be seen, and the brush that they are given to add themselves to the picture.
#pragma once

#include <optional>
#include <string_view>

#include "host/asset_ref.h"
#include "host/component.h"
#include "host/draw_list.h"

namespace host {

// From back to front.
enum class SortingLayer { Backdrop, Ground, Figures, Effects, Weather, Badges, Screen };

// What an object inherits from its ancestors for drawing.
struct Look {
  Affine transform{1};  // From the object's own plane, with y down, to the screen.
  Affine reshape{1};    // Done on the screen to the transforms of everything below.
  Vec2 nudge{0};        // A further shift on the screen.
  Color tint;
  float flash = 0;  // Light added in the figure's own colours, from 0 to 1.
  Box clip = kScreen;
  bool visible = true;

  SortingLayer layer = SortingLayer::Backdrop;
  // What the pointer carries is drawn over all else, with everything below it, whatever its layer.
  bool in_hand = false;
  int group_order = 0;
  float depth = 0;  // Within a layer and group order, what is lower on the screen is in front.

  // Scales this object and everything below it on the screen, about the object's origin.
  void Scale(float factor);
};

// Coordinates are the object's own, with y down.
class Painter {
 public:
  Painter(const Look& look, DrawList& list) : look_(look), list_(list) {}

  struct Stamp {
    Box box;
    Color color = {};
    Box source = kWholeSprite;
    Affine placement{1};  // Applied to the box.
    bool additive = false;
  };

  void Draw(const Sprite& sprite, const Stamp& stamp);
  void Draw(std::string_view text, const Box& box, TextStyle style);
  void Draw(MeshDraw mesh);

  float flash() const { return look_.flash; }

 private:
  Affine ToScreen() const;

  const Look& look_;
  DrawList& list_;
};

class Visual : public Component {
 public:
  // Changes how this object and everything below it is drawn.
  virtual void Style(Look& /*look*/) const {}
  virtual void Draw(Painter& /*painter*/) const {}

  std::optional<SortingLayer> sorting_layer;  // In place of the inherited one.
  int sorting_order = 0;                      // Within the group; equal ones keep hierarchy order.
};

// Makes an object and everything below it sort as one, by the object's place on the screen.
class SortingGroup final : public Visual {
 public:
  explicit SortingGroup(SortingLayer layer) { sorting_layer = layer; }

  void Style(Look& look) const override;
};

// Shows what is below it only inside a box of the screen.
class ScreenClip final : public Visual {
 public:
  explicit ScreenClip(Box box) : box_(box) {}

  void Style(Look& look) const override { look.clip = look.clip.Intersection(box_); }

 private:
  Box box_;
};

}  // namespace host
