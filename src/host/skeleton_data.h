// What a skeleton file holds: bones, slots, skins and keyed animations. docs/ART.md has the format.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/asset_ref.h"
#include "host/ease.h"
#include "host/math.h"

namespace host {

struct Timeline {
  struct Key {
    float time;
    float value;
    Ease ease;  // How the value arrives here from the key before.
  };
  std::vector<Key> keys;

  float At(float time, float unkeyed) const;
};

// Coordinates are those of the setup pose, with y down and degrees clockwise.
struct SkeletonData {
  struct Bone {
    std::string name;
    std::optional<std::size_t> parent;  // Always an earlier bone.
    Vec2 pivot;
  };

  struct Attachment {
    Sprite sprite;
    Box box;
  };

  struct Slot {
    std::string name;
    std::size_t bone;
    Attachment attachment;  // Shown in every skin that has nothing of its own for the slot.
    Color color;
    bool additive;
  };

  // A point of a bone's drawing.
  struct BonePoint {
    std::size_t bone;
    Vec2 point;
  };

  struct Skin {
    std::string name;
    float scale;
    float
        crown;  // The y of the top of the head, its cap and plumes, where badges can stand over it.
    std::vector<Attachment> attachments;  // One for each slot.
    // The points of which one is the highest in any pose: the crown on the head, or the ends of a
    // machine's moving parts.
    std::vector<BonePoint> tops;
  };

  struct BoneMotion {
    Timeline x, y, rotate, scale, scale_x, scale_y;

    // Unkeyed, a bone keeps its setup pose, which moves nothing.
    bool IsStill() const {
      return x.keys.empty() && y.keys.empty() && rotate.keys.empty() && scale.keys.empty() &&
             scale_x.keys.empty() && scale_y.keys.empty();
    }
  };

  struct Event {
    float time;
    std::string name;
  };

  struct Animation {
    std::string name;
    float duration;
    bool hold;  // The pose stays at the last frame, even in a loop.
    std::vector<Event> events;
    std::vector<BoneMotion> bones;     // One for each bone.
    std::vector<Timeline> slot_alpha;  // One for each slot.
    Timeline alpha;
  };

  float unit = 1;  // World units for each of the file's own.
  // Over these first seconds an animation grows out of the setup pose, so that a figure which
  // changes its mind every frame stands still instead of flickering.
  float ease_in = 0;
  std::vector<Bone> bones;
  std::vector<Slot> slots;  // From back to front.
  std::vector<Skin> skins;
  std::string default_skin;
  std::vector<Animation> animations;

  const Skin* FindSkin(std::string_view name) const;
  const Animation* FindAnimation(std::string_view name) const;

  // Throws when the text is not a sound skeleton.
  static SkeletonData Parse(std::string_view text);

  // Read once a run. Null when there is no such asset or it is malformed, which is logged once.
  static const SkeletonData* Load(const SkeletonAsset& asset);
};

}  // namespace host
