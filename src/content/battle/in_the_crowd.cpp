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

bool StandsApart(const CharacterData& unit) {
  return unit.IsDie || unit.object().doomed() || !IsDrawnOnTheField(unit);
}

}  // namespace

float InTheCrowd::WantedAside() const {
  // Enough between two bars in one row that they do not read as one.
  constexpr float kGap = 8;
  // Two units that stand in one row are drawn this far apart at least, so that their bars and level
  // badges lie side by side, and their heads too.
  constexpr float kApart = kHealthFrame.middle.x + kHealthFrame.size.x / 2 -
                           (kLevelBadge.middle.x - kLevelBadge.size.x / 2) + kGap;
  // In cells: nearer than this in depth their bars lie in one row, and beyond that one stands clear
  // over the other.
  constexpr float kOneRow = 0.3f;
  constexpr float kClear = 0.6f;
  // Far enough to make room for a neighbour as well.
  constexpr float kMostAside = 40;
  constexpr float kJustApart = 1;
  if (StandsApart(unit_)) return 0;

  // Each steps away from where the others are drawn now, and so they settle apart; once none stands
  // nearer than that any more, it steps back to where it stands.
  const host::Vec3 here = unit_.position();
  const float drawn_here = DrawnAcross();
  float wanted = aside_;
  bool near = false;
  ForEachOther(unit_, [&](const Crowded& each, bool before) {
    const CharacterData& other = *each.unit;
    if (StandsApart(other)) return;
    const host::Vec3 there = other.position();
    const float deep = std::abs(here.z - there.z);
    if (deep >= kClear) return;
    const float across =
        drawn_here - (each.crowd ? each.crowd->DrawnAcross() : there.x * kCellWidth);
    // Still too near by their places, or drawn nearer than apart: a pair drawn just apart, whose
    // places are apart too, steps back.
    near = near || std::abs(here.x - there.x) * kCellWidth < kApart ||
           std::abs(across) < kApart - kJustApart;
    if (std::abs(across) >= kApart) return;
    // Of two in one line, the one in front steps right; of two on one spot, the later one.
    const bool right = across != 0 ? across > 0 : here.z != there.z ? here.z < there.z : !before;
    const float side = right ? 1.f : -1.f;
    const float in_one_row = std::min(1.f, (kClear - deep) / (kClear - kOneRow));
    wanted += side * (kApart - std::abs(across)) / 2 * in_one_row;
  });
  return near ? std::clamp(wanted, -kMostAside, kMostAside) : 0;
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

bool InTheCrowd::MakesWay() {
  // Badges that share no more than this only touch.
  constexpr float kTouch = 1;
  // In cells: badges of units farther apart than this cannot reach each other, however far either
  // steps aside or inside the field.
  constexpr float kFarAcross = 3;
  constexpr float kFarDeep = 1.5f;
  if (StandsApart(unit_) || !overhead_) return false;
  const host::Box bar = host::Box::Around(kHealthFrame.middle, kHealthFrame.size);
  const host::Box badge = host::Box::Around(kLevelBadge.middle, kLevelBadge.size);
  const host::Vec3 here = unit_.position();
  const host::Vec2 mine = UsualLift();
  bool on_another = false;
  ForEachOther(unit_, [&](const Crowded& each, bool before) {
    const CharacterData& other = *each.unit;
    if (on_another || !each.crowd || StandsApart(other)) return;
    const host::Vec3 there = other.position();
    if (std::abs(here.x - there.x) > kFarAcross || std::abs(here.z - there.z) > kFarDeep) return;
    // The one whose feet stand lower on the screen makes way; of two in one row, the later.
    InTheCrowd& crowd = *each.crowd;
    const float their_feet = crowd.UsualLift().y;
    if (mine.y < their_feet || (mine.y == their_feet && !before)) return;
    crowd.Settle();
    const host::Vec2 theirs = crowd.UsualLift() + host::Vec2(0, crowd.lowered_);
    for (const host::Box& one : {bar, badge}) {
      for (const host::Box& other_one : {bar, badge}) {
        on_another |= one.Shifted(mine).Overlaps(other_one.Shifted(theirs), kTouch);
      }
    }
  });
  return on_another;
}

void InTheCrowd::Awake() { overhead_ = object().At("Canvas").TryGet<Overhead>(); }

float InTheCrowd::DrawnAcross() const { return unit_.position().x * kCellWidth + aside_; }

host::Vec2 InTheCrowd::Drawn() const {
  return host::Vec2(aside_, 0) + InsideTheField::Inward(unit_, aside_);
}

host::Vec2 InTheCrowd::UsualLift() const {
  return OnScreen(unit_.position()) + kFeet + Drawn() + overhead_->Lift();
}

void InTheCrowd::LateUpdate() { Settle(); }

void InTheCrowd::Settle() {
  if (settled_in_ == host::time::Frame() || settling_) return;
  settling_ = true;
  Place();
  settling_ = false;
  settled_in_ = host::time::Frame();
}

void InTheCrowd::Place() {
  // Slow enough to be seen as a step and not as a jump.
  constexpr float kUnitsPerSecond = 90;
  const float step = kUnitsPerSecond * host::time::Delta();
  aside_ += std::clamp(WantedAside() - aside_, -step, step);
  // A squad just behind a boss is set back with him, or it would be drawn over his face.
  set_back_ = StandsJustBehindABoss() ? kBossSetBack : 0;
  lowered_ = MakesWay() ? kMakeWay : 0;
}

void InTheCrowd::Style(host::Look& look) const {
  if (IsDrawnOnTheField(unit_)) look.nudge += Drawn();
  look.depth -= set_back_;
}

}  // namespace content
