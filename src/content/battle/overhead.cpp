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

// A bone of a figure's skeleton, if it has one of that name.
const host::SkeletonData::Bone* BoneOf(const host::Skeleton& figure, std::string_view name) {
  const host::SkeletonData* data = figure.data();
  if (!data) return nullptr;
  const auto bone = std::ranges::find(data->bones, name, &host::SkeletonData::Bone::name);
  return bone == data->bones.end() ? nullptr : &*bone;
}

// The bone that a figure's head hangs from.
const host::SkeletonData::Bone* HeadOf(const host::Skeleton& figure) {
  return BoneOf(figure, "head");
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

float Overhead::CrownOf(const Figure& figure) {
  const host::Skeleton& skeleton = *figure.skeleton;
  return figure.place.y - skeleton.Crown() * std::abs(skeleton.object().local_scale.y) * kCellWidth;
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

float Overhead::EyesAside(const host::Skeleton& figure) {
  const host::SkeletonData::Bone* eyes = BoneOf(figure, "eyes");
  const host::SkeletonData::Bone* head = BoneOf(figure, "head");
  if (!eyes || !head || !figure.Shows("eyes")) return 0;
  return (eyes->pivot.x - head->pivot.x) * figure.UnitSize() *
         std::abs(figure.object().local_scale.x) * kCellWidth;
}

host::Vec2 Overhead::HeadAside(const host::Skeleton& figure) const {
  const host::SkeletonData::Bone* head = HeadOf(figure);
  if (!head) return {0, 0};
  const host::Vec2 moved = figure.Posed(head - figure.data()->bones.data(), head->pivot) -
                           head->pivot * figure.UnitSize();
  const host::Vec3 scale = glm::abs(figure.object().local_scale) * kCellWidth;
  return {FacingOf(unit_).sign * moved.x * scale.x, -moved.y * scale.y};
}

host::Vec2 Overhead::Lift() const {
  // Just over the heads and their caps, as drawn in the figures' skins. A boss's head reaches the
  // faces of those a cell behind him, so his lie across his chest, the level badge under his chin.
  // On the bench, where a slot is too low for them over the head, they lie so too.
  constexpr float kGap = 3.5f;
  const float scale = DrawnScale(unit_);
  if (IsBoss(unit_) || (!IsHeld(unit_) && IsOnBench(unit_.object()))) {
    return {HighestCrown().x * scale, kLevelBadge.size.y / 2 + kGap - Neck(main_) * scale};
  }
  return HighestCrown() * scale - host::Vec2(0, kGap + kHealthFrame.size.y / 2);
}

float Overhead::Aside() const { return Lift().x + kHealthFrame.middle.x; }

host::Box Overhead::Badges() const { return OnTheSheet(StatusIconsOf(unit_)).Shifted(Lift()); }

host::Vec2 Overhead::Crown() const { return HighestCrown() * DrawnScale(unit_); }

void Overhead::Faces(std::vector<host::Box>& faces) const {
  // Of a head from its crown to its neck, the face is the lower part, about the eyes, and the chin
  // reaches under the neck. A face without eyes is the whole width of the head.
  constexpr float kBrows = 0.2f;
  constexpr float kChin = 14;
  constexpr float kHalfWidth = 14;
  constexpr float kHalfHead = 18;
  const Facing facing = FacingOf(unit_);
  const float scale = DrawnScale(unit_);
  faces.clear();
  // The machine, the last figure, has no face.
  for (auto figure = figures_.begin(); figure + 1 != figures_.end(); ++figure) {
    const host::Skeleton& skeleton = *figure->skeleton;
    if (!skeleton.object().active_self()) continue;
    const float crown = CrownOf(*figure);
    const float neck = figure->place.y - Neck(skeleton);
    const float top = crown + kBrows * (neck - crown);
    const float eyes = facing.sign * (figure->place.x - facing.crew_aside + EyesAside(skeleton));
    const float half = skeleton.Shows("eyes") ? kHalfWidth : kHalfHead;
    const host::Box face =
        host::Box{eyes - half, top, 2 * half, neck + kChin - top}.Shifted(HeadAside(skeleton));
    faces.push_back({face.x * scale, face.y * scale, face.width * scale, face.height * scale});
  }
}

host::Box Overhead::Body() const {
  // Half the width of a figure, and of a machine.
  constexpr float kHalfFigure = 20;
  constexpr float kHalfMachine = 34;
  const Facing facing = FacingOf(unit_);
  const float scale = DrawnScale(unit_);
  float left = INFINITY;
  float right = -INFINITY;
  for (const Figure& figure : figures_) {
    if (!figure.skeleton->object().active_self()) continue;
    const float half = (figure.skeleton == figures_.back().skeleton ? kHalfMachine : kHalfFigure) *
                       figure.skeleton->UnitSize() / main_.UnitSize();
    const float middle = facing.sign * (figure.place.x - facing.crew_aside);
    left = std::min(left, middle - half);
    right = std::max(right, middle + half);
  }
  const float top = HighestCrown().y;
  return {left * scale, top * scale, (right - left) * scale, -top * scale};
}

float Overhead::IntoTheField(const host::Box& badges) {
  return std::clamp(badges.x, kFieldOnScreen.x,
                    kFieldOnScreen.x + kFieldOnScreen.width - badges.width) -
         badges.x;
}

void Overhead::Style(host::Look& look) const {
  look.nudge += Lift();
  if (crowd_) look.nudge += crowd_->BadgesMoved();
  // A unit pushed against a side keeps them whole.
  if (!IsHeld(unit_) && IsOnField(unit_.object())) {
    look.nudge.x +=
        IntoTheField(OnTheSheet(StatusIconsOf(unit_)).Shifted(look.transform[2] + look.nudge));
  }
  look.layer = host::SortingLayer::Badges;
  look.depth += kJustAfter;
}

}  // namespace content
