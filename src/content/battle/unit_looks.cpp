#include "content/battle/unit_looks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

#include "battle/flow/game_play_manager.h"
#include "battle/movement/attack_point_unified_manager.h"
#include "battle/movement/character_move_action.h"
#include "battle/name_rule.h"
#include "battle/rules.h"
#include "battle/states/character_controller.h"
#include "battle/units/character_spine.h"
#include "content/battle/stage.h"
#include "host/particles.h"
#include "host/per_run.h"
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

// A boss is drawn behind those whose feet stand this near behind his.
constexpr float kBossSetBack = 80;

// How far a unit's figures are set back on their own: a boss's, and no one else's.
float FiguresSetBack(const CharacterData& unit) { return IsBoss(unit) ? kBossSetBack : 0; }

// A unit's badges are drawn just after its figures.
constexpr float kJustAfter = 0.01f;

// What stands on the field may rise over the board's upper frame, as a figure in front of it would,
// but not over the others.
constexpr host::Box kFieldAndAbove{kFieldOnScreen.x, 0, kFieldOnScreen.width,
                                   kFieldOnScreen.y + kFieldOnScreen.height};

host::Box Moved(const host::Box& box, host::Vec2 by) {
  return {box.x + by.x, box.y + by.y, box.width, box.height};
}

// The bone that a figure's head hangs from, if its skeleton has one.
const host::SkeletonData::Bone* HeadOf(const host::Skeleton& figure) {
  const host::SkeletonData* data = figure.data();
  if (!data) return nullptr;
  const auto head = std::ranges::find(data->bones, "head", &host::SkeletonData::Bone::name);
  return head == data->bones.end() ? nullptr : &*head;
}

bool Overlap(const host::Box& one, const host::Box& other) {
  const host::Box both = one.Intersection(other);
  return both.width > 0 && both.height > 0;
}

// A unit of one side of the fight, with how it is drawn among the others.
struct Crowded {
  CharacterData* unit;
  const InTheCrowd* crowd;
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
  // He is known by his size alone; the heroes about him are drawn over him, but for his badges.
  look.depth -= FiguresSetBack(unit_);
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
  if (IsBoss(unit_)) look.Scale(kBossScale);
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

Overhead::Overhead(const CharacterData& unit)
    : unit_(unit),
      main_(unit.object().At<host::Skeleton>(kMainSkeletonPath)),
      crowd_(unit.object().TryGet<InTheCrowd>()) {
  figures_.push_back({&main_, {0, 0}});
  for (std::size_t i = 0; i < std::size(kSquadSkeletonPaths); ++i) {
    figures_.push_back(
        {&unit.object().At<host::Skeleton>(kSquadSkeletonPaths[i]), kSquadPlaces[i]});
  }
  figures_.push_back({&unit.object().At<host::Skeleton>(kMachineSkeletonPath), {kCrewOffset, 0}});
}

float Overhead::CrownOf(const Figure& figure) {
  const host::Skeleton& skeleton = *figure.skeleton;
  return figure.place.y - skeleton.Crown() * std::abs(skeleton.object().local_scale.y) * kCellWidth;
}

host::Vec2 Overhead::HighestCrown() const {
  const float facing = unit_.Modle->local_scale.x;
  const float crew_aside = HasMachine(unit_.WorkingName()) ? kCrewOffset : 0;
  host::Vec2 highest{0, 0};
  for (const Figure& figure : figures_) {
    if (!figure.skeleton->object().active_self()) continue;
    const float crown = CrownOf(figure);
    if (crown < highest.y) highest = {facing * (figure.place.x - crew_aside), crown};
  }
  return highest;
}

float Overhead::Neck(const host::Skeleton& figure) const {
  const host::SkeletonData::Bone* head = HeadOf(figure);
  if (!head) return 0;
  return -head->pivot.y * figure.UnitSize() * std::abs(figure.object().local_scale.y) * kCellWidth;
}

host::Vec2 Overhead::HeadAside(const host::Skeleton& figure) const {
  const host::SkeletonData::Bone* head = HeadOf(figure);
  if (!head) return {0, 0};
  const host::Vec2 moved = figure.Posed(head - figure.data()->bones.data(), head->pivot) -
                           head->pivot * figure.UnitSize();
  const host::Vec3 scale = glm::abs(figure.object().local_scale) * kCellWidth;
  return {unit_.Modle->local_scale.x * moved.x * scale.x, -moved.y * scale.y};
}

host::Vec2 Overhead::Lift() const {
  // Just over the heads and their caps, as drawn in the figures' skins. A boss's head reaches the
  // faces of those a cell behind him, so his lie across his chest, the level badge under his chin.
  constexpr float kGap = 3.5f;
  const float scale = DrawnScale(unit_);
  if (IsBoss(unit_)) return {0, kLevelBadge.size.y / 2 + kGap - Neck(main_) * scale};
  return HighestCrown() * scale - host::Vec2(0, kGap + kHealthFrame.size.y / 2);
}

float Overhead::Aside() const { return Lift().x + kHealthFrame.middle.x; }

host::Box Overhead::Badges() const {
  const host::Vec2 lift = Lift();
  const host::Box bar = host::Box::Around(lift + kHealthFrame.middle, kHealthFrame.size);
  const host::Box badge = host::Box::Around(lift + kLevelBadge.middle, kLevelBadge.size);
  return bar.Union(badge);
}

host::Box Overhead::Faces() const {
  // Of a head from its crown to its neck, the face is the lower part, and the chin reaches under
  // the neck.
  constexpr float kBrows = 0.4f;
  constexpr float kChin = 14;
  constexpr float kHalfWidth = 22;
  const float facing = unit_.Modle->local_scale.x;
  const float crew_aside = HasMachine(unit_.WorkingName()) ? kCrewOffset : 0;
  const float scale = DrawnScale(unit_);
  host::Box faces{};
  // The machine, the last figure, has no face.
  for (auto figure = figures_.begin(); figure + 1 != figures_.end(); ++figure) {
    const host::Skeleton& skeleton = *figure->skeleton;
    if (!skeleton.object().active_self()) continue;
    const float crown = CrownOf(*figure);
    const float neck = figure->place.y - Neck(skeleton);
    const float top = crown + kBrows * (neck - crown);
    const host::Box face = Moved({facing * (figure->place.x - crew_aside) - kHalfWidth, top,
                                  2 * kHalfWidth, neck + kChin - top},
                                 HeadAside(skeleton));
    faces = faces.width > 0 ? faces.Union(face) : face;
  }
  return {faces.x * scale, faces.y * scale, faces.width * scale, faces.height * scale};
}

void Overhead::Style(host::Look& look) const {
  look.nudge += Lift();

  // A unit pushed against a side keeps them whole.
  if (!look.in_hand && IsOnField(unit_.object())) {
    constexpr float kLeftmost = std::min(kHealthFrame.middle.x - kHealthFrame.size.x / 2,
                                         kLevelBadge.middle.x - kLevelBadge.size.x / 2);
    constexpr float kRightmost = std::max(kHealthFrame.middle.x + kHealthFrame.size.x / 2,
                                          kLevelBadge.middle.x + kLevelBadge.size.x / 2);
    const float middle = look.transform[2].x + look.nudge.x;
    look.nudge.x += std::clamp(middle, kFieldOnScreen.x - kLeftmost,
                               kFieldOnScreen.x + kFieldOnScreen.width - kRightmost) -
                    middle;
  }

  if (!IsFighting()) look.layer = host::SortingLayer::Badges;
  look.depth += kJustAfter;
  if (crowd_) look.depth -= crowd_->BadgesSetBack();
}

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
  if (unit_.IsDie || IsHeld(unit_) || IsOnBench(unit_.object())) return 0;
  const auto registry = AttackPointUnifiedManager::Instance();
  if (!registry) return 0;

  // Each steps away from where the others' bars are drawn now, and so they settle apart.
  const host::Vec3 here = unit_.position();
  const float drawn_here = DrawnBar();
  float wanted = aside_;
  for (const bool enemy_side : {false, true}) {
    for (const auto [other, crowd] : SideOf(*registry, enemy_side)) {
      if (other == &unit_ || other->IsDie) continue;
      const host::Vec3 there = other->position();
      const float deep = std::abs(here.z - there.z);
      if (deep >= kClear || IsHeld(*other) || IsOnBench(other->object())) continue;
      const float across = drawn_here - (crowd ? crowd->DrawnBar() : there.x * kCellWidth);
      if (std::abs(across) >= kApart) continue;
      // Of two in one line, the one in front steps right; of two on one spot, either.
      const bool right = across != 0         ? across > 0
                         : here.z != there.z ? here.z < there.z
                                             : &unit_ < other;
      const float side = right ? 1.f : -1.f;
      const float in_one_row = std::min(1.f, (kClear - deep) / (kClear - kOneRow));
      wanted += side * (kApart - std::abs(across)) / 2 * in_one_row;
    }
  }
  return std::clamp(wanted, -kMostAside, kMostAside);
}

bool InTheCrowd::StandsJustBehindABoss() const {
  // A boss's figure is this wide, and his set-back this deep, in cells.
  constexpr float kBossReach = 0.9f;
  constexpr float kSetBackCells = 1.2f;
  if (!IsFighting() || unit_.IsDie || IsSingleFigure(unit_)) return false;
  const auto registry = AttackPointUnifiedManager::Instance();
  if (!registry) return false;

  const host::Vec3 here = unit_.position();
  // A charm takes a boss to the other side.
  for (const bool enemy_side : {true, false}) {
    const bool found = std::ranges::any_of(SideOf(*registry, enemy_side), [&](const Crowded& each) {
      const CharacterData* other = each.unit;
      const host::Vec3 there = other->position();
      const float behind = here.z - there.z;
      // The name is tested last, as it costs the most.
      return other != &unit_ && !other->IsDie && behind > 0 && behind < kSetBackCells &&
             std::abs(here.x - there.x) < kBossReach && IsBoss(*other);
    });
    if (found) return true;
  }
  return false;
}

void InTheCrowd::Awake() { overhead_ = object().At("Canvas").TryGet<Overhead>(); }

float InTheCrowd::DrawnBar() const { return unit_.position().x * kCellWidth + aside_ + bar_aside_; }

float InTheCrowd::FacesInTheWay() const {
  // More than anyone walks in a frame, as the others are seen as they stood in the last one.
  constexpr float kStepAhead = 3;
  const auto registry = AttackPointUnifiedManager::Instance();
  if (!IsFighting() || unit_.IsDie || !registry) return 0;
  float set_back = 0;
  for (const bool enemy_side : {false, true}) {
    for (const auto [other, crowd] : SideOf(*registry, enemy_side)) {
      if (other == &unit_ || other->IsDie || !crowd || crowd->figures_depth_ >= badges_depth_) {
        continue;
      }
      if (Overlap(badges_, crowd->faces_)) {
        set_back = std::max(set_back, badges_depth_ - crowd->figures_depth_ + kStepAhead);
      }
    }
  }
  return set_back;
}

void InTheCrowd::LateUpdate() {
  if (overhead_) bar_aside_ = overhead_->Aside();
  // Slow enough to be seen as a step and not as a jump.
  constexpr float kUnitsPerSecond = 90;
  const float step = kUnitsPerSecond * host::time::Delta();
  aside_ += std::clamp(WantedAside() - aside_, -step, step);
  // A squad just behind a boss is set back with him, badges and all, or it would be drawn over his
  // face.
  set_back_ = StandsJustBehindABoss() ? kBossSetBack : 0;

  // Where it stands on the screen, but for where the screen's origin lies, for the others to see.
  static const float cell_depth = -1 / OnGround({0, 1}).z;
  const host::Vec2 feet(unit_.position().x * kCellWidth + aside_, -unit_.position().z * cell_depth);
  if (overhead_) {
    badges_ = Moved(overhead_->Badges(), feet);
    faces_ = Moved(overhead_->Faces(), feet);
  }
  badges_depth_ = feet.y - set_back_ + kJustAfter;
  figures_depth_ = feet.y - set_back_ - FiguresSetBack(unit_);
  badges_set_back_ = FacesInTheWay();
}

void InTheCrowd::Style(host::Look& look) const {
  look.nudge.x += aside_;
  look.depth -= set_back_;
}

void InTheHand::Style(host::Look& look) const {
  if (!IsHeld(unit_)) return;
  // Under the pointer, even where the hero waits at the board's edge as the pointer crosses a
  // panel.
  look.nudge = host::pointer::Position() - look.transform[2];
  look.in_hand = true;
}

void InsideTheField::Style(host::Look& look) const {
  if (look.in_hand) return;
  if (IsOnField(object())) {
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
