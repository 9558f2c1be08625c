// The palette and the widgets that every screen is built from. Each helper adds a named child in a
// box that is measured from the parent's top left corner, with y down.
#pragma once

#include <string>
#include <string_view>

#include "host/controls.h"
#include "host/image.h"
#include "host/label.h"
#include "host/object.h"
#include "host/scroll_list.h"
#include "host/text.h"

namespace content::kit {

inline constexpr host::Color kInk = host::Color::Hex(0x2b1d16);
inline constexpr host::Color kFadedInk = host::Color::Hex(0x6f5843);
inline constexpr host::Color kPaper = host::Color::Hex(0xf3e6c8);
inline constexpr host::Color kLacquer = host::Color::Hex(0x4a2a20);
inline constexpr host::Color kGold = host::Color::Hex(0xd9a441);
inline constexpr host::Color kPaleGold = host::Color::Hex(0xffe3a0);
inline constexpr host::Color kRed = host::Color::Hex(0xb5352a);
inline constexpr host::Color kGreen = host::Color::Hex(0x2f7d5b);
inline constexpr host::Color kBlue = host::Color::Hex(0x31558f);

// The least size of any text. A Chinese letter's ink is nine tenths of its size, so 14 units high.
inline constexpr float kSmallestText = 16;

// One line, centred.
constexpr host::TextStyle Centred(float size, host::Color color = kInk) {
  return {.size = size, .color = color};
}
// One line, from the left.
constexpr host::TextStyle Left(float size, host::Color color = kInk) {
  return {.size = size, .color = color, .horizontal = host::Align::Start};
}
// Wrapping lines, from the top left.
constexpr host::TextStyle Paragraph(float size, host::Color color = kInk) {
  return {size, color, host::Align::Start, host::Align::Start, /*wrap=*/true};
}
// Bold with an ink outline: it reads on any ground.
constexpr host::TextStyle Outlined(float size, host::Color color = kPaper) {
  return {.size = size, .color = color, .bold = true, .outline = kInk};
}
constexpr host::TextStyle Bold(host::TextStyle style) {
  style.bold = true;
  return style;
}
constexpr host::TextStyle Wrapped(host::TextStyle style) {
  style.wrap = true;
  return style;
}

// The pictures of a card and of a role, by name.
inline host::Sprite Portrait(std::string_view card) { return host::Format("Art/Units/{}", card); }
inline host::Sprite RoleIcon(std::string_view role) { return host::Format("Art/UI/role_{}", role); }

// The whole of an object's box, as its children measure it.
inline host::Box Whole(const host::Object& object) { return {0, 0, object.size.x, object.size.y}; }

// Makes a top-level object a canvas that covers the screen.
void MakeCanvas(host::Object& root);
// A child that covers its parent, and is shown and hidden as a whole.
host::Object& PanelCanvas(host::Object& parent, std::string name);

// An empty child. Without a box it covers its parent.
host::Object& Group(host::Object& parent, std::string name, host::Box box);
host::Object& Group(host::Object& parent, std::string name);

host::Image& Picture(host::Object& parent, std::string name, host::Box box, host::Sprite sprite);
host::Image& Fill(host::Object& parent, std::string name, host::Box box, host::Color color);
host::Label& Text(host::Object& parent, std::string name, host::Box box, std::string text,
                  host::TextStyle style);

enum class Material {
  Paper,    // Gold trim and fretwork corners. Keep 24 units clear of its edges.
  Lacquer,  // Dark with gold trim, for bars and plaques.
  Card,     // A light slip that lies on paper.
  Inset,    // A darker hollow in paper.
};

// A plate is only seen; a panel also keeps the pointer from whatever is behind it.
host::Object& Plate(host::Object& parent, std::string name, host::Box box, Material material);
host::Object& Panel(host::Object& parent, std::string name, host::Box box, Material material);

// Darkens and blocks everything behind `parent`. Add it first.
host::Object& Shade(host::Object& parent);

// A paper panel under a plaque, which rises 30 units above the box and reaches 40 into it.
// The plaque's label is "Title/Text".
host::Object& Dialog(host::Object& parent, std::string name, host::Box box, std::string title);

// The game's name, in its place on "Art/UI/title". `parent` covers the screen.
void TitleName(host::Object& parent);

enum class Tone { Red, Green, Blue, Gold, Lacquer };

// The pictures that light up around a button while the pointer is over it, or a finger on it.
struct HoverRing {
  host::Sprite sprite;
  float margin;      // Beyond the button's box.
  float border = 0;  // As an image's.
};
inline const HoverRing kSquareRing{"Art/UI/hover/ring", 6, 20};
inline const HoverRing kRoundRing{"Art/UI/hover/round", 6};

// Adds the child "Hover" to a button.
void LightUnderPointer(host::Button& button, const HoverRing& ring = kSquareRing);

// The caption is the child "Text", and the light the child "Hover".
host::Button& TextButton(host::Object& parent, std::string name, host::Box box, std::string caption,
                         Tone tone, float text_size = 24);

struct Grid {
  int columns = 1;
  host::Vec2 cell{0};
  host::Vec2 spacing{8};
};

// Adds "ScrollView/Viewport/Content" and gives the content, whose children are laid out in the
// grid. The scroll bar takes the rightmost 14 units of the box.
host::Object& ScrollView(host::Object& parent, host::Box box, const Grid& grid);

// Adds "MusicVolume", the two sliders that MusicSettingHelper wires when `parent` is the "Panel".
inline constexpr host::Vec2 kVolumeSlidersSize{480, 136};
void VolumeSliders(host::Object& parent, host::Vec2 top_left);

}  // namespace content::kit
