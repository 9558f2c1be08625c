// The curves along which tweens and skeleton keys move.
#pragma once

namespace host {

enum class Ease { Linear, Smooth, InQuad, OutQuad, OutBack, Step };

// How much of the way is covered when the share `t` of the time has passed.
constexpr float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158f;
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::Smooth: return t * t * (3 - 2 * t);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::OutBack: return 1 - rest * rest * ((kOvershoot + 1) * rest - kOvershoot);
    case Ease::Step: return t < 1 ? 0 : 1;
  }
  return t;
}

}  // namespace host
