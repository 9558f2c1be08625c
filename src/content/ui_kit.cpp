/*
 * Builds screens from nested objects: Group turns a box into a child's position and size, Picture
 * and Text put an image or a label on such a child, and the panels, dialogs, buttons and volume
 * rows are put together from these. A child is placed from its parent's size at the moment of the
 * call, and nothing here moves it later, so a parent needs its final size before anything is added
 * to it. The helpers return a reference to what they made, so that the caller can add children or
 * set further properties.
 */
#include "content/ui_kit.h"

#include <array>
#include <cstddef>
#include <utility>

#include "content/seen_while.h"
#include "host/canvas.h"

namespace content::kit {
namespace {

using host::Box;
using host::Object;

struct Frame {
  const char* sprite;
  float border;
};

// By Material.
constexpr std::array<Frame, 4> kFrames{
    {{"Art/UI/paper", 48}, {"Art/UI/lacquer", 22}, {"Art/UI/card", 14}, {"Art/UI/inset", 14}}};

// By Tone.
constexpr std::array kButtonSprites{"Art/UI/button/red", "Art/UI/button/green",
                                    "Art/UI/button/blue", "Art/UI/button/gold",
                                    "Art/UI/button/lacquer"};
constexpr float kButtonBorder = 20;

void VolumeRow(Object& block, const std::string& prefix, const char* caption, float top) {
  constexpr float kRowHeight = 56;
  constexpr float kBarBorder = 9;
  // The bar is centred in its row: 19 units above it, 18 of bar and 19 below make the 56 of
  // kRowHeight.
  const Box bar{92, top + 19, 310, 18};

  Text(block, prefix + "Caption", {0, top, 70, kRowHeight}, caption, Left(26));
  Picture(block, prefix + "Track", bar, "Art/UI/bar/track").border = kBarBorder;
  host::Image& fill = Picture(block, prefix + "Image", bar, "Art/UI/bar/fill");
  fill.border = kBarBorder;

  // The slider is a child of the fill, which starts 19 units down the row, so -19 brings it back
  // to the row's top. It is thus 56 units high, although the bar shows only 18.
  Object& slider = Group(fill.object(), "Slider", {0, -19, bar.width, kRowHeight});
  // At x = -19 a knob 38 wide is centred on the bar's left end, and 9 + 38 + 9 fills the slider's
  // height.
  Object& knob = Picture(slider, "Knob", {-19, 9, 38, 38}, "Art/UI/knob").object();
  knob.Add<host::Surface>();  // At either end, half of it lies beyond the bar.
  slider.Add<host::Slider>().knob = &knob;
  // Also measured from the fill: 92 + 310 + 26 puts the number at 428 in the block, and its 52
  // units end at 480, the width in kVolumeSlidersSize.
  Text(fill.object(), "VolumeText", {bar.width + 26, -19, 52, kRowHeight}, "", Centred(24));
}

}  // namespace

void MakeCanvas(Object& root) {
  // The children's boxes are converted with this size, so it is set before any are added.
  root.size = host::kScreen.size();
  root.Add<host::Canvas>();
}

Object& PanelCanvas(Object& parent, std::string name) {
  Object& panel = Group(parent, std::move(name));
  panel.Add<host::Canvas>();
  return panel;
}

Object& Group(Object& parent, std::string name, Box box) {
  Object& child = parent.AddChild(std::move(name));
  // Positions run from centre to centre. A 100 by 40 box at the top left of a 300 by 200 parent
  // has its centre at (50, 20), which is (-100, -80) from the parent's; the child's local position
  // becomes (-100, 80).
  const host::Vec2 offset = box.centre() - parent.size / 2.f;
  // Boxes count y downwards and local positions upwards, hence the minus.
  child.local_position = {offset.x, -offset.y, 0};
  child.size = box.size();
  return child;
}

Object& Group(Object& parent, std::string name) {
  return Group(parent, std::move(name), Whole(parent));
}

host::Image& Picture(Object& parent, std::string name, Box box, host::Sprite sprite) {
  return Group(parent, std::move(name), box).Add<host::Image>(std::move(sprite));
}

host::Image& Fill(Object& parent, std::string name, Box box, host::Color color) {
  host::Image& image = Picture(parent, std::move(name), box, {});
  image.plain = true;
  image.color = color;
  return image;
}

host::Label& Text(Object& parent, std::string name, Box box, std::string text,
                  host::TextStyle style) {
  return Group(parent, std::move(name), box).Add<host::Label>(std::move(text), style);
}

Object& Plate(Object& parent, std::string name, Box box, Material material) {
  // The enumerator is the index, so kFrames must keep the order of Material. A value outside the
  // table makes at() throw.
  const Frame& frame = kFrames.at(static_cast<std::size_t>(material));
  host::Image& image = Picture(parent, std::move(name), box, frame.sprite);
  image.border = frame.border;
  return image.object();
}

Object& Panel(Object& parent, std::string name, Box box, Material material) {
  Object& panel = Plate(parent, std::move(name), box, material);
  panel.Add<host::Surface>();
  return panel;
}

Object& Shade(Object& parent) {
  // The shade is as large as the parent's box, so it darkens the whole screen only under a parent
  // that covers it.
  Object& shade = Fill(parent, "Shade", Whole(parent), host::Color::Hex(0x140c08, 0.82f)).object();
  shade.Add<host::Surface>();
  return shade;
}

Object& Dialog(Object& parent, std::string name, Box box, std::string title) {
  constexpr host::Vec2 kPlaque{380, 72};
  constexpr float kWashMargin = 14;
  constexpr float kWashAspect = 0.2f;

  Object& dialog = Panel(parent, std::move(name), box, Material::Paper);
  // The wash keeps its proportions at any dialog width: a box 628 wide gives a wash of 600 by 120,
  // whose lower edge is 17 units above the box's.
  const float wash_width = box.width - 2 * kWashMargin;
  const float wash_height = wash_width * kWashAspect;
  Picture(dialog, "Wash",
          {kWashMargin, box.height - kWashMargin - 3 - wash_height, wash_width, wash_height},
          "Art/UI/wash");

  // The centre is 5 units below the box's top edge, so the plaque straddles that edge with
  // slightly more than half of it inside.
  Object& plaque =
      Picture(dialog, "Title", Box::Around({box.width / 2, 5}, kPlaque), "Art/UI/plaque").object();
  Text(plaque, "Text", {0, 0, kPlaque.x, kPlaque.y - 4}, std::move(title), Outlined(32, kPaleGold));
  return dialog;
}

void TitleName(Object& parent) {
  Picture(parent, "Name", {250, 26, 800, 200}, "Art/UI/title_name");
}

void LightUnderPointer(host::Button& button, const HoverRing& ring) {
  const Box box = Whole(button.object());
  // Grows the button's box by the margin on all four sides: a 200 by 60 button with a margin of 6
  // gets a light of 212 by 72 at (-6, -6).
  const Box lit{box.x - ring.margin, box.y - ring.margin, box.width + 2 * ring.margin,
                box.height + 2 * ring.margin};
  host::Image& light = Picture(button.object(), "Hover", lit, ring.sprite);
  light.border = ring.border;
  // The button is an ancestor of its light, and outlives it.
  light.object().Add<SeenWhile>([&button] { return button.hovered(); });
}

host::Button& TextButton(Object& parent, std::string name, Box box, std::string caption, Tone tone,
                         float text_size) {
  constexpr float kLip = 4;  // The button's lower edge and shadow, which the caption stays above.

  host::Image& face =
      Picture(parent, std::move(name), box, kButtonSprites.at(static_cast<std::size_t>(tone)));
  face.border = kButtonBorder;
  // Gold is the one tone with a dark caption; the others take a near-white one.
  const host::TextStyle style =
      Bold(Centred(text_size, tone == Tone::Gold ? kInk : host::Color::Hex(0xfff6df)));
  Text(face.object(), "Text", {0, 0, box.width, box.height - kLip}, std::move(caption), style);
  host::Button& button = face.object().Add<host::Button>();
  LightUnderPointer(button);
  return button;
}

Object& ScrollView(Object& parent, Box box, const Grid& grid) {
  Object& view = Group(parent, "ScrollView", box);
  // Both groups start at the full size of the view. The caller gets the inner one, since the grid
  // layout sits there and arranges that object's children.
  Object& content = Group(Group(view, "Viewport"), "Content");
  auto& list = view.Add<host::ScrollList>();
  list.content = &content.Add<host::GridLayout>(grid.columns, grid.cell, grid.spacing);
  list.bar_color = host::Color::Hex(0x8a5a2b);
  return content;
}

void VolumeSliders(Object& parent, host::Vec2 top_left) {
  Object& block = Group(parent, "MusicVolume",
                        {top_left.x, top_left.y, kVolumeSlidersSize.x, kVolumeSlidersSize.y});
  // Each row is 56 high, so they cover 4 to 60 and 76 to 132 of the block's 136 units. A change of
  // row height has to be carried into these offsets and kVolumeSlidersSize.
  VolumeRow(block, "BGM", "音乐", 4);
  VolumeRow(block, "SFX", "音效", 76);
}

}  // namespace content::kit
