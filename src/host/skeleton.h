// A jointed figure that plays animations by name and raises their events.
#pragma once

#include <string>
#include <string_view>

#include "host/callback.h"
#include "host/skeleton_data.h"
#include "host/visual.h"

namespace host {

// Events and completion follow the clock alone; the pose is worked out only when it is drawn.
class Skeleton : public Visual {
 public:
  float time_scale = 1;
  CallbackList<std::string_view> on_event;

  const SkeletonData* data() const { return data_; }
  void SetData(const SkeletonData* data);  // Back to the default skin and the setup pose.

  std::string_view skin() const { return skin_ ? skin_->name : std::string_view(); }

  // World units for each unit of the drawing, before the object's own scale.
  float UnitSize() const { return data_ ? data_->unit * (skin_ ? skin_->scale : 1) : 0; }
  void SetSkin(std::string_view name);  // An unknown name logs an error.
  // Whether its skin shows a picture in the slot of that name.
  bool Shows(std::string_view slot) const;

  // How far the top of the head, its cap and plumes stands over the origin in the setup pose, in
  // world units before the object's own scale.
  float Crown() const { return skin_ ? -skin_->crown * UnitSize() : 0; }

  std::string_view animation() const { return animation_ ? animation_->name : std::string_view(); }

  // Starts afresh, unless just this is already playing. An unknown name changes nothing.
  void Play(std::string_view name, bool loop);

  // A looping animation is complete once it has played through one time.
  bool IsComplete() const { return animation_ && time_ >= animation_->duration; }

  // Where a point of a bone's drawing stands in this moment's pose, in world units before the
  // object's own scale, as it is drawn.
  Vec2 Posed(std::size_t bone, Vec2 point) const;

  // How far the highest of its skin's tops stands over the origin in this moment's pose, in world
  // units before the object's own scale.
  float Top() const;

  void Animate() override;
  void Draw(Painter& painter) const override;

 private:
  float PoseTime() const;
  float PoseStrength(float time) const;  // At `time`, as PoseTime gives it, or 0 unanimated.

  const SkeletonData* data_ = nullptr;
  const SkeletonData::Skin* skin_ = nullptr;
  const SkeletonData::Animation* animation_ = nullptr;
  bool loop_ = false;
  double time_ = 0;  // Since the animation started, over all its loops.
};

// A skeleton that plays its animation "play" by itself, from the start each time it is shown.
class Effect final : public Skeleton {
 public:
  enum class Mode { Once, Loop };

  Effect(SkeletonAsset asset, Mode mode) : asset_(std::move(asset)), mode_(mode) {}

  const SkeletonAsset& asset() const { return asset_; }

  void OnEnable() override;

 private:
  SkeletonAsset asset_;
  Mode mode_;
};

}  // namespace host
