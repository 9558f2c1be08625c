#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "battle/flow/game_play_manager.h"
#include "battle/movement/attack_point_unified_manager.h"
#include "battle/movement/character_move_action.h"
#include "battle/rules.h"
#include "battle/units/character_spine.h"
#include "content/battle/stage.h"
#include "content/battle/unit_looks.h"
#include "host/per_run.h"
#include "host/time.h"

namespace content {
namespace {

// A unit of one side of the fight, with how it is drawn among the others.
struct Crowded {
  CharacterData* unit;
  InTheCrowd* crowd;
};

// The units of a side, in the registry's order. Every unit looks at all the others in each frame,
// and a component takes long to find, so each look is found once a frame, and again whenever the
// side changes.
std::span<const Crowded> SideOf(const AttackPointUnifiedManager& registry, bool enemy_side) {
  struct Side {
    std::int64_t frame = -1;
    std::vector<Crowded> units;
  };
  struct Sides {
    std::array<Side, 2> of;
  };
  Side& side = host::PerRun<Sides>().of[enemy_side ? 1 : 0];
  // The side's list changes only between frames, so most look at the units found already.
  const auto found_already = [&] {
    auto each = side.units.begin();
    for (const auto& mover : registry.Side(enemy_side)) {
      if (!mover) continue;
      if (each == side.units.end() || each->unit != mover->Owner) return false;
      ++each;
    }
    return each == side.units.end();
  };
  if (side.frame != host::time::Frame() || !found_already()) {
    side.frame = host::time::Frame();
    side.units.clear();
    for (CharacterData* unit : registry.UnitsOf(enemy_side)) {
      side.units.push_back({unit, unit->object().TryGet<InTheCrowd>()});
    }
  }
  return side.units;
}

// Calls `each` with every other unit of both sides, and with whether it comes before this one in
// the registry's order, which settles what nothing else does.
template <typename Each>
void ForEachOther(const CharacterData& unit, Each each) {
  const auto registry = AttackPointUnifiedManager::Instance();
  if (!registry) return;
  bool before = true;
  for (const bool enemy_side : {false, true}) {
    for (const Crowded& other : SideOf(*registry, enemy_side)) {
      if (other.unit == &unit) {
        before = false;
      } else {
        each(other, before);
      }
    }
  }
}

// The others are seen as they stood in the last frame, or in this one.
host::Box Grown(const host::Box& box) {
  constexpr float kMargin = 2;
  return {box.x - kMargin, box.y - kMargin, box.width + 2 * kMargin, box.height + 2 * kMargin};
}

bool StandsApart(const CharacterData& unit) {
  return unit.IsDie || IsHeld(unit) || IsOnBench(unit.object());
}

}  // namespace

float InTheCrowd::WantedAside() const {
  // Two units that stand in one row are drawn this far apart at least, so that their bars and level
  // badges lie side by side, and their heads too.
  constexpr float kApart = kHealthFrame.middle.x + kHealthFrame.size.x / 2 -
                           (kLevelBadge.middle.x - kLevelBadge.size.x / 2) + 2;
  // In cells: nearer than this in depth their bars lie in one row, and beyond that one stands clear
  // over the other.
  constexpr float kOneRow = 0.3f;
  constexpr float kClear = 0.6f;
  // Far enough to make room for a neighbour as well.
  constexpr float kMostAside = 40;
  if (StandsApart(unit_)) return 0;

  // Each steps away from where the others' bars are drawn now, and so they settle apart.
  const host::Vec3 here = unit_.position();
  const float drawn_here = DrawnBar();
  float wanted = aside_;
  ForEachOther(unit_, [&](const Crowded& each, bool before) {
    const CharacterData& other = *each.unit;
    if (StandsApart(other)) return;
    const host::Vec3 there = other.position();
    const float deep = std::abs(here.z - there.z);
    if (deep >= kClear) return;
    const float across = drawn_here - (each.crowd ? each.crowd->DrawnBar() : there.x * kCellWidth);
    if (std::abs(across) >= kApart) return;
    // Of two in one line, the one in front steps right; of two on one spot, the later one.
    const bool right = across != 0 ? across > 0 : here.z != there.z ? here.z < there.z : !before;
    const float side = right ? 1.f : -1.f;
    const float in_one_row = std::min(1.f, (kClear - deep) / (kClear - kOneRow));
    wanted += side * (kApart - std::abs(across)) / 2 * in_one_row;
  });
  return std::clamp(wanted, -kMostAside, kMostAside);
}

bool InTheCrowd::StandsJustBehindABoss() const {
  // A boss's figure is this wide, and his set-back this deep, in cells.
  constexpr float kBossReach = 0.9f;
  constexpr float kSetBackCells = 1.2f;
  if (!IsFighting() || unit_.IsDie || IsSingleFigure(unit_)) return false;

  const host::Vec3 here = unit_.position();
  bool found = false;
  // Of either side, as a charm takes a boss to the other.
  ForEachOther(unit_, [&](const Crowded& each, bool) {
    const CharacterData& other = *each.unit;
    const host::Vec3 there = other.position();
    const float behind = here.z - there.z;
    // The name is tested last, as it costs the most.
    found = found || (!other.IsDie && behind > 0 && behind < kSetBackCells &&
                      std::abs(here.x - there.x) < kBossReach && IsBoss(other));
  });
  return found;
}

host::Vec2 InTheCrowd::WantedBadgesMove() {
  // What the badges cover of another's face counts for more than the way they go, and of another's
  // badges for more still. Those in front, and of two in one row the earlier, keep their place,
  // and the others make way, so that none waits for another.
  constexpr float kOnAFace = 4;
  constexpr float kOnBadges = 10000;
  constexpr float kOnItsOwnFace = 3;
  // On another's figure, they could be taken for theirs.
  constexpr float kOnAFigure = 1;
  constexpr float kPerUnitMoved = 0.5f;
  constexpr float kNearerAnother = 400;
  // Enough to keep a place rather than to flit between two that are nearly as good.
  constexpr float kNewPlace = 40;
  constexpr float kReach = 160;
  constexpr std::int64_t kFramesBetweenSearches = 4;
  constexpr float kGap = 3;
  // Half the width of a figure's body, from its crown to its feet.
  constexpr float kHalfBody = 15;
  // Where they may go: a little aside, over the head or on the chest, and a little higher over the
  // head, or lower on the chest; but no farther aside than over the unit's own figures, or they
  // would be taken for a neighbour's.
  constexpr float kAside[] = {0, -12, 12, -24, 24, -36, 36};
  constexpr float kBeyondTheFigures = 8;
  constexpr float kUpOrDown[] = {0, 10};
  // And then about the best of those.
  constexpr host::Vec2 kNearer{6, 5};
  constexpr float kPile = 10;
  constexpr float kHighestPile = 60;

  if (StandsApart(unit_)) return {0, 0};
  const host::Box usual = overhead_->Badges().Shifted(feet_);
  // On its own chest, but for a squad, whose would lie below its soldiers, and a boss, whose are
  // there already.
  float chest = 0;
  if (IsSingleFigure(unit_) && !IsBoss(unit_)) {
    float chin = usual.y;
    for (const host::Box& face : faces_) chin = std::max(chin, face.y + face.height);
    chest = chin + kGap - usual.y;
  }

  // All that the badges could reach from where they may go, and what each costs where they lie
  // on it, or it on them.
  // A boss's pile goes down his body, the others' up over the head.
  const float farthest = kAside[std::size(kAside) - 1] + kNearer.x;
  const float deepest = kUpOrDown[std::size(kUpOrDown) - 1] + kNearer.y;
  const float below = chest + (IsBoss(unit_) ? std::max(deepest, kHighestPile) : deepest);
  const host::Box reach = host::Box{usual.x - farthest, usual.y - kHighestPile,
                                    usual.width + 2 * farthest, usual.height + below + kHighestPile}
                              .Union(usual.Shifted(badges_moved_));
  struct Obstacle {
    host::Box box;
    float cost;
  };
  std::vector<Obstacle> obstacles;
  std::vector<host::Vec2> crowns;  // Of the others.
  const auto add = [&](const host::Box& box, float cost) {
    if (box.Overlaps(reach)) obstacles.push_back({box, cost});
  };
  // A boss's lie on his chest, where the level badge touches his chin.
  if (!IsBoss(unit_)) {
    for (const host::Box& face : faces_) add(face, kOnItsOwnFace);
  }
  ForEachOther(unit_, [&](const Crowded& each, bool before) {
    const CharacterData& other = *each.unit;
    if (!each.crowd || IsHeld(other) || IsOnBench(other.object())) return;
    InTheCrowd& crowd = *each.crowd;
    const float in_front = OnScreen(other.position()).y - OnScreen(unit_.position()).y;
    const bool keeps_its_place = in_front > 0 || (in_front == 0 && before);
    // Those that keep their place are placed first.
    if (keeps_its_place) crowd.Settle();
    if (std::abs(crowd.feet_.x - feet_.x) > kReach || std::abs(crowd.feet_.y - feet_.y) > kReach) {
      return;
    }
    crowns.push_back(crowd.crown_);
    for (const host::Box& face : crowd.faces_) add(Grown(face), kOnAFace);
    if (keeps_its_place && !other.IsDie) add(Grown(crowd.badges_), kOnBadges);
    add(crowd.body_, kOnAFigure);
  });

  // They must stand nearer their own figure than any other head.
  const host::Box own_figure{crown_.x - kHalfBody, crown_.y, 2 * kHalfBody, feet_.y - crown_.y};
  // What a place lies on, or what lies on it.
  const auto harm = [&](host::Vec2 move) {
    host::Box badges = usual.Shifted(move);
    badges = badges.Shifted({Overhead::IntoTheField(badges), 0});
    float sum = 0;
    for (const Obstacle& obstacle : obstacles) {
      sum += obstacle.cost * badges.Intersection(obstacle.box).Area();
    }
    const host::Vec2 middle = badges.centre();
    const float own = glm::distance(
        middle, glm::clamp(middle, glm::vec2(own_figure.x, own_figure.y),
                           glm::vec2(own_figure.x, own_figure.y) + own_figure.size()));
    for (const host::Vec2 crown : crowns) {
      if (glm::distance(middle, crown) < own) sum += kNearerAnother;
    }
    return sum;
  };
  // Most often they stand where nothing lies on them, and nothing would be cheaper; and where the
  // crowd leaves no such place, the best one changes little from frame to frame, so it is sought
  // again only now and then, unless they lie on another's badges.
  const float harm_here = harm(badges_moved_);
  if (harm_here == 0) return badges_moved_;
  if (harm_here < kOnBadges && host::time::Frame() - sought_in_ < kFramesBetweenSearches) {
    return badges_moved_;
  }
  sought_in_ = host::time::Frame();

  const auto cost = [&](host::Vec2 move) {
    return harm(move) + kPerUnitMoved * (std::abs(move.x) + std::abs(move.y)) +
           (move == badges_moved_ ? 0 : kNewPlace);
  };
  // The best of the places tried, and then of those about it; then the place taken already, if that
  // is better still.
  host::Vec2 best{0};
  float least = INFINITY;
  const auto consider = [&](host::Vec2 move) {
    const float middle = usual.centre().x + move.x;
    if (middle < body_.x - kBeyondTheFigures ||
        middle > body_.x + body_.width + kBeyondTheFigures) {
      return;
    }
    const float each = cost(move);
    if (each < least) {
      least = each;
      best = move;
    }
  };
  for (const float step : kUpOrDown) {
    for (const float aside : kAside) {
      if (!IsBoss(unit_)) consider({aside, -step});
      if (chest > 0 || IsBoss(unit_)) consider({aside, chest + step});
    }
  }
  const host::Vec2 coarse = best;
  for (const float across : {-1.f, 0.f, 1.f}) {
    for (const float down : {-1.f, 0.f, 1.f}) consider(coarse + host::Vec2(across, down) * kNearer);
  }
  // Where every place lies on another's badges, higher over the head, as a pile, or for a boss
  // lower on his body.
  const float pile = IsBoss(unit_) ? kPile : -kPile;
  for (int step = 1; least >= kOnBadges && step * kPile <= kHighestPile; ++step) {
    for (const float aside : {0.f, -12.f, 12.f}) consider({aside, pile * float(step)});
  }
  if (cost(badges_moved_) <= least) return badges_moved_;
  return best;
}

void InTheCrowd::Awake() { overhead_ = object().At("Canvas").TryGet<Overhead>(); }

float InTheCrowd::DrawnBar() const { return unit_.position().x * kCellWidth + aside_ + bar_aside_; }

void InTheCrowd::LateUpdate() { Settle(); }

void InTheCrowd::Settle() {
  if (settled_in_ == host::time::Frame() || settling_) return;
  settling_ = true;
  Place();
  settling_ = false;
  settled_in_ = host::time::Frame();
}

void InTheCrowd::Place() {
  // Slow enough to be seen as a step and not as a jump. The badges go where they are wanted at
  // once, as any way there would cross what they keep clear of.
  constexpr float kUnitsPerSecond = 90;
  if (overhead_) bar_aside_ = overhead_->Aside();
  const float step = kUnitsPerSecond * host::time::Delta();
  aside_ += std::clamp(WantedAside() - aside_, -step, step);
  // A squad just behind a boss is set back with him, or it would be drawn over his face.
  set_back_ = StandsJustBehindABoss() ? kBossSetBack : 0;

  feet_ = OnScreen(unit_.position()) + kFeet + host::Vec2(aside_, 0);
  if (!overhead_) return;
  overhead_->Faces(faces_);
  for (host::Box& face : faces_) face = face.Shifted(feet_);
  crown_ = feet_ + overhead_->Crown();
  body_ = overhead_->Body().Shifted(feet_);
  badges_moved_ = WantedBadgesMove();
  const host::Box badges = overhead_->Badges().Shifted(feet_ + badges_moved_);
  badges_ = badges.Shifted({Overhead::IntoTheField(badges), 0});
}

void InTheCrowd::Style(host::Look& look) const {
  look.nudge.x += aside_;
  look.depth -= set_back_;
}

}  // namespace content
