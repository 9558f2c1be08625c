/*
 * Turns a skeleton's JSON text into SkeletonData and reads keyed values from it. Parse takes
 * bones, slots, skins and animations in that order, because each part turns names into indexes of
 * the lists filled before it; an undeclared name or a missing required member throws. Load does
 * this once for each path in a run and keeps the outcome, failures included.
 */
#include "host/skeleton_data.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "host/assets.h"
#include "host/per_run.h"

namespace host {
namespace {

using Json = nlohmann::json;

// An empty optional marks a path that was tried and gave no skeleton. Map entries do not move when
// others are added, so the pointers that Load hands out stay valid as the map grows.
struct LoadedSkeletons {
  std::map<std::string, std::optional<SkeletonData>> by_path;
};

template <class T>
const T* FindNamed(const std::vector<T>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &T::name);
  return found == list.end() ? nullptr : &*found;
}

template <class T>
std::size_t IndexOf(const std::vector<T>& list, const std::string& name) {
  const T* found = FindNamed(list, name);
  if (!found) throw std::runtime_error(Format("\"{}\" is used but not declared", name));
  // The match lies in the list's own array, so its distance from the start is the index.
  return static_cast<std::size_t>(found - list.data());
}

// An optional member; null, which has no elements, when it is absent.
const Json& Member(const Json& object, const char* key) {
  // Static, so that the reference returned for an absent member outlives the call.
  static const Json kAbsent;
  const auto found = object.find(key);
  return found == object.end() ? kAbsent : *found;
}

Box ParseBox(const Json& box) { return {box.at(0), box.at(1), box.at(2), box.at(3)}; }

Ease ParseEase(const std::string& name) {
  static const std::map<std::string, Ease> kEases = {
      {"linear", Ease::Linear}, {"smooth", Ease::Smooth}, {"in", Ease::InQuad},
      {"out", Ease::OutQuad},   {"back", Ease::OutBack},  {"step", Ease::Step}};
  const auto found = kEases.find(name);
  if (found == kEases.end()) throw std::runtime_error(Format("unknown ease \"{}\"", name));
  return found->second;
}

Timeline ParseTimeline(const Json& owner, const char* channel) {
  Timeline timeline;
  for (const Json& key : Member(owner, channel)) {
    // The ease may be left out: [0.5, 10] arrives smoothly, [0.5, 10, "step"] by a step.
    timeline.keys.push_back(
        {key.at(0), key.at(1), key.size() > 2 ? ParseEase(key.at(2)) : Ease::Smooth});
  }
  // Timeline::At does a binary search and needs this order. Equal times pass, and the later of two
  // such keys wins from that moment on, which makes the value jump.
  if (!std::ranges::is_sorted(timeline.keys, {}, &Timeline::Key::time)) {
    throw std::runtime_error(Format("keys out of order in {}", owner.at(channel).dump()));
  }
  return timeline;
}

SkeletonData::Bone ParseBone(const Json& bone, const SkeletonData& data) {
  SkeletonData::Bone parsed{bone.at("name"), std::nullopt, Vec2(0)};
  // The list holds only the bones read so far, so naming a later bone, or the bone itself, throws.
  // Skeleton::Draw relies on this to work out all poses in one pass.
  if (bone.contains("parent")) parsed.parent = IndexOf(data.bones, bone["parent"]);
  if (bone.contains("pivot")) {
    parsed.pivot = {bone["pivot"].at(0).get<float>(), bone["pivot"].at(1).get<float>()};
  }
  return parsed;
}

SkeletonData::Slot ParseSlot(const Json& slot, const SkeletonData& data) {
  SkeletonData::Attachment attachment;
  // Without a picture the sprite stays empty, and the slot shows only in a skin that provides one.
  if (slot.contains("picture")) {
    attachment = {slot["picture"].get<std::string>(), ParseBox(slot.at("box"))};
  }
  const auto rgb =
      static_cast<std::uint32_t>(std::stoul(slot.value("color", "ffffff"), nullptr, 16));
  return {slot.at("name"), IndexOf(data.bones, slot.at("bone")), attachment,
          Color::Hex(rgb, slot.value("alpha", 1.f)), slot.value("additive", false)};
}

SkeletonData::Skin ParseSkin(const std::string& name, const Json& file, const SkeletonData& data) {
  // The unchecked lookup needs a name that is present, and Parse takes it from the keys of this
  // same object.
  const Json& skin = file["skins"][name];
  const std::string folder = file.at("skinFolder");
  const Box box = ParseBox(skin.contains("box") ? skin["box"] : file.at("skinBox"));

  // Without a crown of its own, a skin takes the top edge of its box.
  SkeletonData::Skin parsed{name, skin.value("scale", 1.f), skin.value("crown", box.y), {}, {}};
  // Starts with the slots' own attachments, which the parts then replace by slot name. The list
  // stays in slot order, as Skeleton uses one index for both.
  for (const SkeletonData::Slot& slot : data.slots) parsed.attachments.push_back(slot.attachment);
  for (const Json& part : skin.at("parts")) {
    const std::string slot = part;
    // With folder "skins", skin "red" and slot "arm" the sprite is "skins/red/arm".
    parsed.attachments[IndexOf(data.slots, slot)] = {Format("{}/{}/{}", folder, name, slot), box};
  }
  for (const Json& top : Member(skin, "tops")) {
    parsed.tops.push_back({IndexOf(data.bones, top.at(0)), {top.at(1), top.at(2)}});
  }
  // Otherwise the crown, over the middle of the head.
  if (parsed.tops.empty()) {
    const auto head = std::ranges::find(data.bones, "head", &SkeletonData::Bone::name);
    if (head == data.bones.end()) {
      // Without a bone named "head" the point goes on bone 0, at x 0.
      parsed.tops.push_back({0, {0, parsed.crown}});
    } else {
      parsed.tops.push_back(
          {static_cast<std::size_t>(head - data.bones.begin()), {head->pivot.x, parsed.crown}});
    }
  }
  return parsed;
}

SkeletonData::Animation ParseAnimation(const std::string& name, const Json& animation,
                                       const SkeletonData& data) {
  // Each bone and slot gets an entry from the start, unkeyed until the file names it, so that
  // Skeleton can use their indexes here without a check.
  SkeletonData::Animation parsed{name,
                                 animation.at("duration"),
                                 animation.value("hold", false),
                                 {},
                                 std::vector<SkeletonData::BoneMotion>(data.bones.size()),
                                 std::vector<Timeline>(data.slots.size()),
                                 ParseTimeline(animation, "alpha")};
  constexpr float kShortest = 0.01f;
  // Skeleton divides the clock by the duration to find the lap and wraps the pose by it, so it
  // must not be 0.
  if (parsed.duration < kShortest) throw std::runtime_error(Format("\"{}\" is too short", name));

  for (const Json& event : Member(animation, "events")) {
    parsed.events.push_back({event.at(0), event.at(1)});
  }
  for (const auto& [bone, motion] : Member(animation, "bones").items()) {
    parsed.bones[IndexOf(data.bones, bone)] = {
        ParseTimeline(motion, "x"),      ParseTimeline(motion, "y"),
        ParseTimeline(motion, "rotate"), ParseTimeline(motion, "scale"),
        ParseTimeline(motion, "scaleX"), ParseTimeline(motion, "scaleY")};
  }
  for (const auto& [slot, motion] : Member(animation, "slots").items()) {
    parsed.slot_alpha[IndexOf(data.slots, slot)] = ParseTimeline(motion, "alpha");
  }
  return parsed;
}

}  // namespace

float Timeline::At(float time, float unkeyed) const {
  if (keys.empty()) return unkeyed;

  // Finds the first key after `time`, so a key exactly at `time` counts as reached and the divisor
  // below is above 0.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  // From a key of 0 at second 0 to a linear key of 10 at second 2, time 0.5 is a quarter of the
  // way and gives 2.5.
  return Lerp(last.value, next->value,
              Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

const SkeletonData::Skin* SkeletonData::FindSkin(std::string_view name) const {
  return FindNamed(skins, name);
}

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
  return FindNamed(animations, name);
}

SkeletonData SkeletonData::Parse(std::string_view text) {
  const Json file = Json::parse(text);
  SkeletonData data;
  data.unit = file.at("unit");
  data.ease_in = file.value("easeIn", 0.f);
  data.default_skin = file.value("defaultSkin", "");
  for (const Json& bone : file.at("bones")) data.bones.push_back(ParseBone(bone, data));
  for (const Json& slot : file.at("slots")) data.slots.push_back(ParseSlot(slot, data));
  // The JSON library sorts an object's members by key, so skins and animations stand in order of
  // name, not in that of the file.
  for (const auto& skin : Member(file, "skins").items()) {
    data.skins.push_back(ParseSkin(skin.key(), file, data));
  }
  for (const auto& [name, animation] : file.at("animations").items()) {
    data.animations.push_back(ParseAnimation(name, animation, data));
  }
  return data;
}

const SkeletonData* SkeletonData::Load(const SkeletonAsset& asset) {
  if (!asset) return nullptr;

  // The entry is made before the reading, so a path that fails is found on the next call and not
  // read again.
  const auto [entry, is_new] = PerRun<LoadedSkeletons>().by_path.try_emplace(asset.path);
  std::optional<SkeletonData>& data = entry->second;
  if (is_new) {
    // When Parse throws, nothing has been assigned yet and the entry stays empty.
    assets::ReadJson(
        asset.path, [&](std::string_view text) { data = Parse(text); }, "not shown");
  }
  return data ? &*data : nullptr;
}

}  // namespace host
