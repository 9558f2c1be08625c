/*
 * Draws a sprite or plain colour over the object's box, whole or in nine pieces, and cuts each
 * piece and its part of the sprite alike where the fill ends.
 */
#include "host/image.h"

#include <algorithm>
#include <array>

#include "host/object.h"

namespace host {

// NaN fails the comparison and becomes 0.
void Image::SetFill(float amount) { fill_ = amount > 0 ? std::min(amount, 1.f) : 0; }

void Image::Draw(Painter& painter) const {
  if (!sprite && !plain) return;

  const Box box = Box::Around(Vec2(0), object().size);
  const float fill_end = box.x + box.width * fill_;
  const auto draw = [&](Box piece, Box source) {
    if (piece.width <= 0) return;
    const float shown = std::min((fill_end - piece.x) / piece.width, 1.f);
    piece.width *= shown;
    source.width *= shown;
    painter.Draw(sprite, {.box = piece, .color = color, .source = source});
  };
  if (border <= 0) {
    draw(box, kWholeSprite);
    return;
  }

  constexpr float kThird = 1.f / 3;
  // Capped at half of each side so that opposite corners never overlap: a 100 by 20 box with a
  // border of 16 gets corners of 10.
  const float corner = std::min({border, box.width / 2, box.height / 2});
  const std::array xs{box.x, box.x + corner, -box.x - corner, -box.x};
  const std::array ys{box.y, box.y + corner, -box.y - corner, -box.y};
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      draw({xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]},
           {static_cast<float>(column) * kThird, static_cast<float>(row) * kThird, kThird, kThird});
    }
  }
}

}  // namespace host
