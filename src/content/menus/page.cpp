/*
 * Builds what the menu pages share: the panel with its dialog and close button, the small print at
 * the foot, and standing card figures.
 */
#include "content/menus/page.h"

#include <utility>

namespace content::menus {

using namespace kit;
using host::Box;
using host::Object;

Object& AddPage(Object& canvas, std::string name, std::string title, Box box) {
  Object& page = PanelCanvas(canvas, std::move(name));
  Shade(page);
  Dialog(page, "Panel", box, std::move(title));

  // For kWidePage the centre is (1196, 70), so the button juts out 16 beyond the dialog's top and
  // right edges.
  const Box corner = Box::Around({box.x + box.width - 14, box.y + 14}, {60, 60});
  LightUnderPointer(Picture(Group(page, "Button"), "Button_Close", corner, "Art/UI/close")
                        .object()
                        .Add<host::Button>(),
                    kRoundRing);
  return page;
}

void AddFootnote(Object& page, std::string text) {
  // Measured from kWidePage, so it suits only pages that keep the default box.
  const Box foot{kWidePage.x, kWidePage.y + kWidePage.height - 54, kWidePage.width, 28};
  Text(page, "Footnote", foot, std::move(text), Centred(18, kFadedInk));
}

Object& AddFigure(Object& parent, const std::string& card, host::Vec2 feet, float size) {
  constexpr float kFeetLine = 0.94f;  // Of a portrait's height.

  Object& figure = Group(parent, card, Box::Around(feet, {0, 0}));
  // At size 200 the picture starts 188 above the origin, leaving 12 below the feet.
  Picture(figure, "Portrait", {-size / 2, -size * kFeetLine, size, size}, Portrait(card));
  return figure;
}

}  // namespace content::menus
