#include "host/random.h"

#include "host/per_run.h"

namespace host {

int Random::Int(int first, int end) {
  if (end <= first) return first;
  return first + static_cast<int>(Index(static_cast<std::size_t>(end - first)));
}

std::size_t Random::Index(std::size_t size) { return engine_() % size; }

float Random::Float(float low, float high) {
  constexpr std::size_t kSteps = 1U << 23;
  return low + (high - low) * (static_cast<float>(Index(kSteps + 1)) / kSteps);
}

namespace random {
namespace {

struct Generators {
  Random rules;
  Random cosmetic;
};

}  // namespace

Random& Rules() { return PerRun<Generators>().rules; }
Random& Cosmetic() { return PerRun<Generators>().cosmetic; }
void Seed(std::uint64_t seed) { PerRun<Generators>() = {Random(seed), Random(~seed)}; }

}  // namespace random
}  // namespace host
