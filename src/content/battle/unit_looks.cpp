#include "content/battle/unit_looks.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "battle/flow/game_play_manager.h"
#include "battle/movement/attack_point_unified_manager.h"
#include "battle/name_rule.h"
#include "battle/rules.h"
#include "battle/states/character_controller.h"
#include "battle/units/character_spine.h"
#include "content/battle/stage.h"
#include "host/particles.h"
#include "host/pointer.h"
#include "host/time.h"

namespace content {
namespace {

struct StatusLook {
  bool CharacterData::*on;
  host::Sprite icon;
  host::Color tint;
  host::Particles::Recipe particles;
};

const StatusLook kStatusLooks[] = {
    {&CharacterData::Is_隐匿, "Art/World/status_隐匿", {1, 1, 1, 0.55f}, {}},
    {&CharacterData::Is_魅惑,
     "Art/World/status_魅惑",
     {1, 0.82f, 0.94f},
     {.sprite = "Art/World/status_魅惑",
      .size = {13, 13},
      .count = 3,
      .area = {-22, -58, 44, 14},
      .seconds = 1.2f,
      .velocity = {0, -22}}},
    {&CharacterData::Is_点燃,
     "Art/World/status_点燃",
     {1, 0.85f, 0.72f},
     {.sprite = "Art/Effects/flame",
      .size = {14, 20},
      .count = 4,
      .area = {-24, -28, 48, 16},
      .seconds = 0.6f,
      .velocity = {0, -30}}},
    {&CharacterData::Is_寒冷,
     "Art/World/status_寒冷",
     {0.82f, 0.92f, 1},
     {.sprite = "Art/Effects/snowflake",
      .size = {12, 12},
      .count = 4,
      .area = {-26, -40, 52, 20},
      .seconds = 1.6f,
      .velocity = {0, 18},
      .spin = 60}},
    {&CharacterData::Is_眩晕,
     "Art/World/status_眩晕",
     {},
     {.sprite = "Art/World/star",
      .size = {14, 14},
      .count = 3,
      .area = {-8, -56, 16, 6},
      .seconds = 0.7f,
      .velocity = {60, 0},
      .sway = 3,
      .spin = 240}},
};

// A hero or a boss, and not a squad or a machine.
bool IsSingleFigure(CharacterData& unit) {
  if (unit.WorkingName().empty()) return false;
  const CardType_Camp camp = unit.Card().Camp;
  return (camp != CardType_Camp::兵 && camp != CardType_Camp::敌人) ||
         IsOneOf(unit.WorkingName(), kBosses);
}

bool IsBoss(const CharacterData& unit) {
  return unit.IsEnemy && IsOneOf(unit.WorkingName(), kBosses);
}

// A boss is known by its size alone, and a hero whose feet are this near behind it is drawn over
// it.
constexpr float kBossSetBack = 80;

// The level badge reaches this far over the middle of the bar, and keeps this far off the ribbons.
constexpr float kUnderTheRibbons = kRibbonsMiddle + kRibbonHeight / 2 + 9 + 3;

// What stands on the field may rise over the board's upper frame, as a figure in front of it would,
// but not over the others.
constexpr host::Box kFieldAndAbove{kFieldOnScreen.x, 0, kFieldOnScreen.width,
                                   kFieldOnScreen.y + kFieldOnScreen.height};

}  // namespace

bool IsHeld(const CharacterData& unit) { return unit.Controller && unit.Controller->IsMouseDrag; }

float DrawnScale(const CharacterData& unit) {
  return !IsHeld(unit) && IsOnBench(unit.object()) ? kBenchScale : kDrawnScale;
}

constexpr float kFlashSeconds = 0.12f;

void FigureLook::LateUpdate() {
  const float health = unit_.MyImageHeath->fill();
  flash_seconds_ = health < health_shown_ ? kFlashSeconds : flash_seconds_ - host::time::Delta();
  health_shown_ = health;
}

void FigureLook::Style(host::Look& look) const {
  constexpr float kFlashLight = 0.35f;
  const float scale = DrawnScale(unit_);
  look.Scale(scale);
  look.flash = std::max(look.flash, kFlashLight * std::max(0.f, flash_seconds_ / kFlashSeconds));
  // One tint at most: several would make mud.
  const StatusLook* status =
      std::ranges::find_if(kStatusLooks, [this](const StatusLook& each) { return unit_.*each.on; });
  if (status != std::end(kStatusLooks)) look.tint = look.tint * status->tint;
  // It is the machine, and not its crewman, that belongs in the middle of the cell.
  if (HasMachine(unit_.WorkingName())) {
    look.nudge.x -= kCrewOffset * scale * object().local_scale.x;
  }
}

void MachineLook::Style(host::Look& look) const {
  constexpr float kFadeSeconds = 0.8f;
  look.tint.a *= std::max(0.f, 1 - unit_.die_anim_time / kFadeSeconds);
}

void StatusParticles::Style(host::Look& look) const {
  constexpr float kBossScale = 1.8f;
  look.visible = look.visible && !unit_.IsDie;
  if (IsOneOf(unit_.WorkingName(), kBosses)) look.Scale(kBossScale);
}

void StatusParticles::Draw(host::Painter& painter) const {
  for (const StatusLook& status : kStatusLooks) {
    if (unit_.*status.on) host::DrawParticles(painter, status.particles);
  }
}

void StatusIcons::Draw(host::Painter& painter) const {
  host::Box box{14, -19, 17, 17};
  for (const StatusLook& status : kStatusLooks) {
    if (!(unit_.*status.on)) continue;
    painter.Draw(status.icon, {.box = box});
    box.x -= box.width;
  }
}

void Overhead::Style(host::Look& look) const {
  // Just over the head and its cap, as drawn in the figure's skin. The sheet stands at the feet. A
  // boss's head reaches the faces of those a cell behind him, so his lie across his chest.
  constexpr float kClearance = 7;
  constexpr float kBossChest = 0.35f;
  const float crown =
      figure_.Crown() * std::abs(figure_.object().local_scale.y) * kCellWidth * DrawnScale(unit_);
  // A squad's rearmost soldier stands higher than its first, by this share of the first's crown.
  constexpr float kRearmostSoldier = 0.18f;
  const bool squad = unit_.Modle && unit_.object().At(kSquadSkeletonPaths[0]).active_self();
  const float over_the_feet = IsBoss(unit_) ? crown * kBossChest
                              : squad       ? crown * (1 + kRearmostSoldier) + kClearance
                                            : crown + kClearance;
  float overhead = look.transform[2].y + look.nudge.y - over_the_feet;
  // While the army is prepared, the hints' ribbons above the board keep the screen's top; a unit
  // in the hand is drawn over them.
  if (!IsFighting() && !IsHeld(unit_)) overhead = std::max(overhead, kUnderTheRibbons);
  look.nudge.y = overhead - look.transform[2].y;

  // A unit pushed against a side keeps them whole. The badge reaches this far to the left of the
  // middle, the bar this far to the right.
  constexpr float kLeftmost = 34;
  constexpr float kRightmost = 29;
  if (!IsHeld(unit_) && IsOnField(unit_.object())) {
    const float middle = look.transform[2].x + look.nudge.x;
    look.nudge.x += std::clamp(middle, kFieldOnScreen.x + kLeftmost,
                               kFieldOnScreen.x + kFieldOnScreen.width - kRightmost) -
                    middle;
  }

  // A boss's are not set back with him, or the heroes about him would cover them.
  constexpr float kJustAfter = 0.01f;
  if (!IsFighting()) look.layer = host::SortingLayer::Badges;
  look.depth += kJustAfter + (IsBoss(unit_) ? kBossSetBack : 0);
}

float InTheCrowd::WantedAside() const {
  // Closer than this, in cells, two heads overlap.
  constexpr float kReach = 0.6f;
  constexpr float kMostAside = 24;
  const host::Vec3 here = unit_.position();
  if (!IsFighting() || unit_.IsEnemy || IsOnBench(unit_.object()) || unit_.IsDie ||
      !IsSingleFigure(unit_))
    return 0;

  const auto registry = AttackPointUnifiedManager::Instance();
  if (!registry) return 0;

  float wanted = 0;
  for (const bool enemy_side : {false, true}) {
    for (CharacterData* other : registry->UnitsOf(enemy_side)) {
      if (other == &unit_ || other->IsDie) continue;
      const host::Vec3 there = other->position();
      const float across = here.x - there.x;
      const float deep = std::abs(here.z - there.z);
      // The name is tested last, as it costs the most.
      if (std::abs(across) >= kReach || deep >= kReach || !IsSingleFigure(*other)) continue;
      // Of two in one line, the one in front steps right; of two on one spot, either.
      const bool right = across != 0         ? across > 0
                         : here.z != there.z ? here.z < there.z
                                             : &unit_ < other;
      const float side = right ? 1.f : -1.f;
      wanted += side * (kReach - std::abs(across)) * (1 - deep / kReach) * kCellWidth;
    }
  }
  return std::clamp(wanted, -kMostAside, kMostAside);
}

bool InTheCrowd::StandsJustBehindABoss() const {
  // A boss's figure is this wide, and his set-back this deep, in cells.
  constexpr float kBossReach = 0.9f;
  constexpr float kSetBackCells = 1.2f;
  if (!IsFighting() || !unit_.IsEnemy || unit_.IsDie) return false;
  const auto registry = AttackPointUnifiedManager::Instance();
  if (!registry) return false;

  const host::Vec3 here = unit_.position();
  return std::ranges::any_of(registry->UnitsOf(true), [&](CharacterData* other) {
    const host::Vec3 there = other->position();
    const float behind = here.z - there.z;
    // The name is tested last, as it costs the most.
    return other != &unit_ && !other->IsDie && behind > 0 && behind < kSetBackCells &&
           std::abs(here.x - there.x) < kBossReach && IsBoss(*other);
  });
}

void InTheCrowd::LateUpdate() {
  // Slow enough to be seen as a step and not as a jump.
  constexpr float kUnitsPerSecond = 90;
  const float step = kUnitsPerSecond * host::time::Delta();
  aside_ += std::clamp(WantedAside() - aside_, -step, step);
  // A squad just behind a boss is set back with him, or it would be drawn over his face.
  set_back_ = IsBoss(unit_) || StandsJustBehindABoss() ? kBossSetBack : 0;
}

void InTheCrowd::Style(host::Look& look) const {
  look.nudge.x += aside_;
  look.depth -= set_back_;
}

void InsideTheField::Style(host::Look& look) const {
  if (unit_ && IsHeld(*unit_)) {
    // Under the pointer, even where the hero waits at the board's edge as the pointer crosses a
    // panel.
    look.nudge = host::pointer::Position() - look.transform[2];
    look.layer = host::SortingLayer::Hand;
  } else if (IsOnField(object())) {
    look.clip = look.clip.Intersection(kFieldAndAbove);
  } else {
    // The bench is drawn before the field, which it never overlaps, so that each is drawn in few
    // calls, with a clip of its own.
    look.group_order -= 1;
  }
}

void RecedesInFight::Style(host::Look& look) const {
  if (IsFighting()) look.layer = host::SortingLayer::Figures;
}

void PropRack::LateUpdate() {
  constexpr int kOnEachSide = 4;
  constexpr float kSide = 27;
  constexpr float kSpacing = 16;
  int shown = 0;
  for (std::size_t i = 0; i < object().child_count(); ++i) {
    host::Object& prop = object().child(i);
    if (!prop.active_self()) continue;
    prop.local_position = {shown < kOnEachSide ? -kSide : kSide,
                           kSpacing * static_cast<float>(shown % kOnEachSide), 0};
    ++shown;
  }
}

}  // namespace content
