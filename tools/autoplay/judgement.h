// What the careful player thinks its units are worth. A fresh hero is worth about 1.
#pragma once

#include <map>
#include <vector>

#include "autoplay/screen.h"
#include "host/random.h"

namespace autoplay {

using Army = std::vector<Figure>;

class Judgement {
 public:
  explicit Judgement(host::Random& whim) : whim_(whim) {}

  float Worth(const Figure& figure, const Army& army);

  // The best first.
  Army Ranked(const Army& army);

  // Of the best `cap` units, who would fight.
  float Strength(const Army& army, int cap);

 private:
  // Like people, each seed has its favourites, so that a range of seeds tries many teams.
  float Liking(const CardData& card);

  host::Random& whim_;
  std::map<int, float> likings_;  // By card id.
};

}  // namespace autoplay
