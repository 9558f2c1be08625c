#include "content/battle/unit_looks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

#include "battle/flow/game_play_manager.h"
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

// What stands on the field may rise over the board's upper frame, as a figure in front of it would,
// but not over the others.
constexpr host::Box kFieldAndAbove{kFieldOnScreen.x, 0, kFieldOnScreen.width,
                                   kFieldOnScreen.y + kFieldOnScreen.height};

// How far a unit's figures are set back on their own: a boss's, and no one else's.
float FiguresSetBack(const CharacterData& unit) { return IsBoss(unit) ? kBossSetBack : 0; }

}  // namespace

bool IsHeld(const CharacterData& unit) { return unit.Controller && unit.Controller->IsMouseDrag; }

bool IsDrawnOnTheField(const CharacterData& unit) {
  return !IsHeld(unit) && !IsOnBench(unit.object());
}

Facing FacingOf(const CharacterData& unit) {
  return {unit.Modle->local_scale.x, HasMachine(unit.WorkingName()) ? kCrewOffset : 0};
}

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
  look.nudge.x -= FacingOf(unit_).crew_aside * scale * object().local_scale.x;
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

int StatusIconsOf(const CharacterData& unit) {
  return static_cast<int>(std::ranges::count_if(
      kStatusLooks, [&unit](const StatusLook& status) { return unit.*status.on; }));
}

void StatusIcons::Draw(host::Painter& painter) const {
  host::Box box = host::Box::Around(kStatusIcon.middle, kStatusIcon.size);
  for (const StatusLook& status : kStatusLooks) {
    if (!(unit_.*status.on)) continue;
    painter.Draw(status.icon, {.box = box});
    box.x -= box.width;
  }
}

void InTheHand::Style(host::Look& look) const {
  if (!IsHeld(unit_)) return;
  // Under the pointer, even where the hero waits at the board's edge as the pointer crosses a
  // panel.
  look.nudge = host::pointer::Position() - look.transform[2];
  look.in_hand = true;
}

host::Vec2 InsideTheField::Inward(const CharacterData& unit, float aside) {
  // Room enough beside the feet for the figure, its weapon reaching farther ahead than its back,
  // a crewman standing behind his machine, and under them for the bar, so that a unit at the
  // field's very edge is drawn whole, as though it stood on the cell by the frame, or a little
  // nearer the middle.
  constexpr float kBehind = kCellWidth / 2;
  constexpr float kAhead = 64;
  constexpr float kUnder = 12;
  // Where the rules take a unit past the edge, its figure follows it there.
  const host::Vec3 at = unit.position();
  const host::Vec3 on_the_field{std::clamp(at.x, kFieldMin, kFieldMax), 0,
                                std::clamp(at.z, kFieldMin, kFieldMax)};
  const host::Vec2 feet = OnScreen(on_the_field) + kFeet + host::Vec2(aside, 0);
  const Facing facing = FacingOf(unit);
  const float behind = kBehind + facing.crew_aside * kDrawnScale;
  const bool faces_right = facing.sign > 0;
  const host::Box& field = kFieldOnScreen;
  const host::Vec2 least(field.x + (faces_right ? behind : kAhead), -INFINITY);
  const host::Vec2 most(field.x + field.width - (faces_right ? kAhead : behind),
                        field.y + field.height - kUnder);
  return glm::clamp(feet, least, most) - feet;
}

void InsideTheField::Style(host::Look& look) const {
  if (unit_ && IsHeld(*unit_)) return;
  if (!IsOnBench(object())) {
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
  // At the hands, and up the side of the body, within its own cell.
  constexpr int kOnEachSide = 4;
  constexpr float kSide = 26;
  constexpr float kHands = 34;
  constexpr float kSpacing = 14;
  int shown = 0;
  for (std::size_t i = 0; i < object().child_count(); ++i) {
    host::Object& prop = object().child(i);
    if (!prop.active_self()) continue;
    prop.local_position = {shown < kOnEachSide ? -kSide : kSide,
                           kHands + kSpacing * static_cast<float>(shown % kOnEachSide), 0};
    ++shown;
  }
}

}  // namespace content
