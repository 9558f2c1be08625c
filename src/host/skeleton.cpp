/*
 * Plays keyed animations on a jointed figure. Animate moves the clock on and raises the events
 * that fall within the step, while Draw, Posed and Top work the pose out from that clock when
 * asked and store nothing. Skin and animation point into the skeleton data, so SetData must come
 * before SetSkin or Play, which do nothing without data.
 */
#include "host/skeleton.h"

#include <algorithm>
#include <cmath>

#include "host/log.h"
#include "host/time.h"

namespace host {
namespace {

// `strength` runs from 0, the setup pose, to 1, the keyed one.
Affine BonePose(const SkeletonData::Bone& bone, const SkeletonData::BoneMotion& motion, float time,
                float strength) {
  // An unkeyed channel gives its setup value, which the blend leaves alone. A setup scale of 1
  // keyed to 2 gives 1.5 at strength 0.5.
  const auto value = [=](const Timeline& timeline, float setup) {
    return Lerp(setup, timeline.At(time, setup), strength);
  };
  const Vec2 shift(value(motion.x, 0), value(motion.y, 0));
  const Vec2 scale =
      Vec2(value(motion.scale_x, 1), value(motion.scale_y, 1)) * value(motion.scale, 1);
  Affine pose = Placement(bone.pivot + shift, value(motion.rotate, 0), scale);
  // Makes the bone turn and scale about its pivot: the pivot itself lands on pivot + shift,
  // whatever the rotation and scale.
  pose[2] = Apply(pose, -bone.pivot);
  return pose;
}

}  // namespace

void Skeleton::SetData(const SkeletonData* data) {
  data_ = data;
  skin_ = data ? data->FindSkin(data->default_skin) : nullptr;
  // The old animation belongs to the old data, whose bones and slots need not match the new ones.
  animation_ = nullptr;
}

void Skeleton::SetSkin(std::string_view name) {
  if (!data_) return;
  if (const SkeletonData::Skin* found = data_->FindSkin(name)) {
    skin_ = found;
  } else {
    log::Error("the skeleton has no skin \"{}\"", name);
  }
}

bool Skeleton::Shows(std::string_view slot) const {
  if (!data_ || !skin_) return false;
  const auto found = std::ranges::find(data_->slots, slot, &SkeletonData::Slot::name);
  return found != data_->slots.end() &&
         skin_->attachments[static_cast<std::size_t>(found - data_->slots.begin())].sprite;
}

void Skeleton::Play(std::string_view name, bool loop) {
  // Asking again for what already plays leaves the clock alone, so a finished animation that does
  // not loop is not restarted either.
  if (!data_ || (animation_ && animation_->name == name && loop_ == loop)) return;

  if (const SkeletonData::Animation* found = data_->FindAnimation(name)) {
    animation_ = found;
    loop_ = loop;
    time_ = 0;
  }
}

void Skeleton::Animate() {
  if (!animation_) return;

  const SkeletonData::Animation& playing = *animation_;
  const double from = time_;
  const double to = time_ += time::Delta() * time_scale;
  if (playing.events.empty() || on_event.empty()) return;

  // From the lap before, whose event on the very last moment may still be due.
  const int first_lap = loop_ ? std::max(0, static_cast<int>(from / playing.duration) - 1) : 0;
  const int last_lap = loop_ ? static_cast<int>(to / playing.duration) : 0;
  for (int lap = first_lap; lap <= last_lap; ++lap) {
    for (const SkeletonData::Event& event : playing.events) {
      // With a duration of 2, an event at 0.5 in lap 3 is due at 6.5. The step includes `from` but
      // not `to`, so an event on the border of two steps is raised once, in the second.
      const double due = lap * double{playing.duration} + event.time;
      if (due < from || due >= to) continue;
      on_event(event.name);
      // A listener may start an animation afresh; the rest of this step is then void.
      if (animation_ != &playing || time_ != to) return;
    }
  }
}

float Skeleton::PoseTime() const {
  const double duration = animation_->duration;
  const bool wraps = loop_ && !animation_->hold;
  // Five seconds into a loop of 2 the pose is that of second 1; without wrapping it stays at 2.
  return static_cast<float>(wraps ? std::fmod(time_, duration) : std::min(time_, duration));
}

float Skeleton::PoseStrength(float time) const {
  // `time_` runs over all laps, so a loop that wraps back to 0 does not ease in again once
  // `ease_in` has passed. With an `ease_in` of 0 the division is not reached.
  return time_ < data_->ease_in ? Eased(Ease::Smooth, time / data_->ease_in) : 1;
}

Vec2 Skeleton::Posed(std::size_t bone, Vec2 point) const {
  if (!data_) return Vec2(0);
  if (animation_) {
    const float time = PoseTime();
    const float strength = PoseStrength(time);
    // From the bone up to the root, each still bone moving as its parent does.
    for (std::optional<std::size_t> each = bone; each; each = data_->bones.at(*each).parent) {
      const SkeletonData::BoneMotion& motion = animation_->bones[*each];
      if (!motion.IsStill()) {
        point = Apply(BonePose(data_->bones[*each], motion, time, strength), point);
      }
    }
  }
  // The unit size comes last here and sits in the root placement in Draw, so both give the same
  // place.
  return point * UnitSize();
}

float Skeleton::Top() const {
  if (!skin_) return 0;
  // Drawing coordinates have y down, so the negated y is the height. ParseSkin gives each skin at
  // least one top, so the start value does not come out.
  float top = -INFINITY;
  for (const SkeletonData::BonePoint& each : skin_->tops)
    top = std::max(top, -Posed(each.bone, each.point).y);
  return top;
}

void Skeleton::Draw(Painter& painter) const {
  if (!data_) return;

  const float time = animation_ ? PoseTime() : 0;
  const float strength = PoseStrength(time);
  const Affine root = Placement(Vec2(0), 0, Vec2(UnitSize()));
  std::vector<Affine> poses(data_->bones.size(), root);
  for (std::size_t i = 0; animation_ && i < poses.size(); ++i) {
    const SkeletonData::Bone& bone = data_->bones[i];
    const SkeletonData::BoneMotion& motion = animation_->bones[i];
    // A parent is an earlier bone, so its pose is already finished here.
    const Affine& parent = bone.parent ? poses[*bone.parent] : root;
    poses[i] = motion.IsStill() ? parent : Compose(parent, BonePose(bone, motion, time, strength));
  }

  // A flash lays the figure once more over itself, adding light where it has colour; a second
  // pass keeps the added layer in one draw call.
  const bool flashes = painter.flash() > 0;
  for (const bool lit : {false, true}) {
    if (lit && !flashes) break;
    for (std::size_t i = 0; i < data_->slots.size(); ++i) {
      const SkeletonData::Slot& slot = data_->slots[i];
      // A skin's list already includes the slot's own attachment where the skin has none, so the
      // slot is asked only when there is no skin.
      const SkeletonData::Attachment& attachment = skin_ ? skin_->attachments[i] : slot.attachment;
      if (!attachment.sprite || (lit && slot.additive)) continue;

      Color color = slot.color;
      if (animation_) {
        // The two alphas multiply: a slot at 0.5 in a figure at 0.5 is drawn at 0.25.
        color.a = animation_->slot_alpha[i].At(time, color.a) * animation_->alpha.At(time, 1);
      }
      if (lit) color = {painter.flash(), painter.flash(), painter.flash(), color.a};
      painter.Draw(attachment.sprite, {.box = attachment.box,
                                       .color = color,
                                       .placement = poses[slot.bone],
                                       .additive = lit || slot.additive});
    }
  }
}

// SetData clears the animation, without which Play would find "play" already current and not start
// it afresh.
void Effect::OnEnable() {
  SetData(SkeletonData::Load(asset_));
  Play("play", mode_ == Mode::Loop);
}

}  // namespace host
