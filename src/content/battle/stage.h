// How the board is seen, and helpers that stand flat pictures on it.
#pragma once

#include <string>

#include "host/image.h"
#include "host/object.h"

namespace content {

// The width of a cell on the screen, in logical units.
inline constexpr float kCellWidth = 76;

// A unit's feet stand this far below the middle of its cell, so that its figure fills the cell.
inline constexpr host::Vec2 kFeet{0, 20};

// The field's picture, inside its wooden frame, on the screen.
inline constexpr host::Box kFieldOnScreen{180, 142, 608, 552};

// While the army is prepared, ribbons over the bench and the board name them and give hints.
inline constexpr float kRibbonsMiddle = 85;
inline constexpr float kRibbonHeight = 26;

// The step along the ground that shows as `offset` on the screen.
host::Vec3 OnGround(host::Vec2 offset);

// The point of the ground that shows at a point of the screen, and the other way.
host::Vec3 GroundAt(host::Vec2 point);
host::Vec2 OnScreen(host::Vec3 ground);

// A child that faces the camera, `offset` away on the screen.
host::Object& AddUpright(host::Object& parent, std::string name, host::Vec2 offset = {0, 0});

// The same, but measured in logical units inside, as a canvas is.
host::Object& AddSheet(host::Object& parent, std::string name, host::Vec2 offset = {0, 0});

// A sheet that covers the screen exactly. Its parent must stand at the world's origin.
host::Object& AddScreenSheet(host::Object& parent, std::string name);

// Makes an object on a sheet, or a sheet itself, show a picture.
host::Image& ShowPicture(host::Object& object, host::Sprite sprite, host::Vec2 size);

// Covers a cell from the ground up. Where two lie on one cell, the pointer finds the higher.
void AddHitArea(host::Object& object, float height);
inline constexpr float kCellHeight = 0.001f;
inline constexpr float kTileHeight = 0.05f;
inline constexpr float kUnitHeight = 0.4f;

}  // namespace content
