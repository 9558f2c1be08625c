#include <algorithm>
#include <cmath>

#include "battle/name_rule.h"
#include "battle/rules.h"
#include "battle/units/character_spine.h"
#include "content/battle/stage.h"
#include "content/battle/unit_looks.h"
#include "host/time.h"

namespace content {
namespace {

// Badges are drawn in the order of the feet that they stand over, each over its own unit's props.
constexpr float kJustAfter = 0.01f;

// The bone that a figure's head hangs from, if it has one.
const host::SkeletonData::Bone* HeadOf(const host::Skeleton& figure) {
  const host::SkeletonData* data = figure.data();
  if (!data) return nullptr;
  const auto bone = std::ranges::find(data->bones, "head", &host::SkeletonData::Bone::name);
  return bone == data->bones.end() ? nullptr : &*bone;
}

// The bar, the level badge and the status icons about the origin of their sheet.
host::Box OnTheSheet(int status_icons) {
  const host::Box bar = host::Box::Around(kHealthFrame.middle, kHealthFrame.size);
  const host::Box badge = host::Box::Around(kLevelBadge.middle, kLevelBadge.size);
  host::Box all = bar.Union(badge);
  if (status_icons > 0) {
    const host::Box first = host::Box::Around(kStatusIcon.middle, kStatusIcon.size);
    const float left = first.width * static_cast<float>(status_icons - 1);
    all = all.Union({first.x - left, first.y, first.width + left, first.height});
  }
  return all;
}

// How far badges that stand at `badges` on the screen must move to lie whole inside the field.
host::Vec2 IntoTheField(const host::Box& badges) {
  const host::Box& field = kFieldOnScreen;
  const host::Vec2 low(field.x, field.y);
  const host::Vec2 high = low + field.size() - badges.size();
  const host::Vec2 corner(badges.x, badges.y);
  return glm::clamp(corner, low, high) - corner;
}

}  // namespace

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

float Overhead::TopOf(const Figure& figure) {
  const host::Skeleton& skeleton = *figure.skeleton;
  return figure.place.y - skeleton.Top() * std::abs(skeleton.object().local_scale.y) * kCellWidth;
}

host::Vec2 Overhead::HighestCrown() const {
  // The pose changes only between frames, and working it out is the dearest part of a frame.
  if (highest_in_ == host::time::Frame()) return highest_;
  highest_in_ = host::time::Frame();
  const Facing facing = FacingOf(unit_);
  host::Vec2& highest = highest_ = {0, 0};
  for (const Figure& figure : figures_) {
    if (!figure.skeleton->object().active_self()) continue;
    const float crown = TopOf(figure);
    if (crown < highest.y) highest = {facing.sign * (figure.place.x - facing.crew_aside), crown};
  }
  return highest;
}

float Overhead::Neck(const host::Skeleton& figure) const {
  const host::SkeletonData::Bone* head = HeadOf(figure);
  if (!head) return 0;
  return -head->pivot.y * figure.UnitSize() * std::abs(figure.object().local_scale.y) * kCellWidth;
}

float Overhead::FrontFeet() const {
  float front = 0;
  for (const Figure& figure : figures_) {
    if (figure.skeleton->object().active_self()) front = std::max(front, figure.place.y);
  }
  return front;
}

host::Vec2 Overhead::Lift() const {
  // In the hand, just over the heads and their caps, as drawn in the figures' skins.
  constexpr float kOverTheHead = 3.5f;
  // On the bench, where a slot is too low for them over the head, under the chin.
  constexpr float kUnderTheChin = 3.5f;
  // On the field, the bar's lower edge a little under the line that the figures stand on.
  constexpr float kUnderTheFeet = 2;
  const float scale = DrawnScale(unit_);
  if (IsHeld(unit_)) {
    return HighestCrown() * scale - host::Vec2(0, kOverTheHead + kHealthFrame.size.y / 2);
  }
  if (IsOnBench(unit_.object())) {
    // A soldier's chin stands too low for the badge under it, which then lies over the feet.
    constexpr float kOverTheFeet = 1;
    const float badge_top = kLevelBadge.middle.y - kLevelBadge.size.y / 2;
    const float badge_bottom = kLevelBadge.middle.y + kLevelBadge.size.y / 2;
    return {HighestCrown().x * scale, std::min(-Neck(main_) * scale + kUnderTheChin - badge_top,
                                               -kOverTheFeet - badge_bottom)};
  }
  return {0, FrontFeet() * scale + kUnderTheFeet - kHealthFrame.size.y / 2};
}

void Overhead::Style(host::Look& look) const {
  // Not for the dead, nor before the figures show, in the unit's first frame.
  look.visible = look.visible && !unit_.IsDie && main_.data();
  look.nudge += Lift();
  if (crowd_) look.nudge.y += crowd_->BadgesLowered();
  // A unit at an edge, or pushed past it, keeps them whole inside the board.
  if (IsDrawnOnTheField(unit_)) {
    look.nudge +=
        IntoTheField(OnTheSheet(StatusIconsOf(unit_)).Shifted(look.transform[2] + look.nudge));
  }
  look.layer = host::SortingLayer::Badges;
  look.depth += kJustAfter;
}

}  // namespace content
