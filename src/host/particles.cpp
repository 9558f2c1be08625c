/*
 * Draws every particle afresh from the clock and its index, keeping nothing between frames. The
 * whole part of its running count of lives seeds the random choices, so they hold for one life and
 * change with the next, while the fraction gives its age.
 */
#include "host/particles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "host/time.h"

namespace host {
namespace {

// Numbers from 0 to 1 that look random and are always the same for one seed.
class Scatter {
 public:
  explicit Scatter(std::uint32_t seed) : state_(seed) {}

  float Next() {
    std::uint32_t bits = state_ += 0x9e3779b9;
    bits = (bits ^ bits >> 16) * 0x21f0aaad;
    bits = (bits ^ bits >> 15) * 0x735a2d97;
    // Keeps the top 24 bits, which a float holds exactly, so the result stays below 1.
    return static_cast<float>((bits ^ bits >> 15) >> 8) / (1 << 24);
  }

 private:
  std::uint32_t state_;
};

}  // namespace

void Particles::Draw(Painter& painter) const { DrawParticles(painter, recipe_); }

void DrawParticles(Painter& painter, const Particles::Recipe& r) {
  for (int each = 0; each < r.count; ++each) {
    // The second term staggers the births. With 4 particles, 2 seconds and the clock at 3,
    // particle 1 is at 1.5 + 0.25 = 1.75: age 0.75, half a second past its middle.
    const double lives = time::Now() / r.seconds + 1.0 * each / r.count;
    const auto age = static_cast<float>(lives - std::floor(lives));
    const float since_middle = (age - 0.5f) * r.seconds;

    Scatter scatter(static_cast<std::uint32_t>(lives) * 4099 + static_cast<std::uint32_t>(each));
    const float x = r.area.x + scatter.Next() * r.area.width;
    const float y = r.area.y + scatter.Next() * r.area.height;
    const float scale = Lerp(0.75f, 1.25f, scatter.Next());
    const float phase = (scatter.Next() + age * 2) * 2 * std::numbers::pi_v<float>;

    const Vec2 place = Vec2(x, y + std::sin(phase) * r.sway) + r.velocity * since_middle * scale;
    // Opacity rises over the first quarter of a life and falls over the last: age 0.125 gives 0.5.
    const float fade = std::min(1.f, std::min(age, 1 - age) * 4);
    painter.Draw(r.sprite, {.box = Box::Around(Vec2(0), r.size),
                            .color = Color().Faded(fade * r.opacity),
                            .placement = Placement(place, r.spin * since_middle, Vec2(scale)),
                            .additive = r.additive});
  }
}

}  // namespace host
