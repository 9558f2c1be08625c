// Seeded random numbers that come out the same with every compiler and library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

namespace host {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : engine_(seed) {}

  int Int(int first, int end);          // `end` is left out.
  std::size_t Index(std::size_t size);  // `size` must not be 0.
  float Float(float low, float high);   // Both ends are included.

 private:
  std::mt19937_64 engine_;
};

namespace random {

// Decides the course of the game.
Random& Rules();

// Serves whatever is only seen or heard, so that it never changes the course of the game.
Random& Cosmetic();

void Seed(std::uint64_t seed);

}  // namespace random
}  // namespace host
