#include "content/drawn.h"

#include <filesystem>
#include <map>

#include "desktop/bitmap.h"
#include "host/text.h"

namespace drawn {
namespace {

using host::Box;
using host::SpriteDraw;
using host::Vec2;

constexpr std::string_view kSkins = "Art/Units/Skins/";
constexpr std::string_view kBarFrame = "Art/World/bar_frame";
constexpr std::string_view kLevelBadge = "Art/World/level_badge";
// Edges that meet on the same pixel only touch.
constexpr float kTouch = 1;

std::string_view PartOf(std::string_view sprite) { return sprite.substr(sprite.rfind('/') + 1); }

bool HasEyes(std::string_view sprite) {
  static std::map<std::string, bool, std::less<>> known;
  const std::string_view skin = sprite.substr(0, sprite.rfind('/'));
  if (const auto found = known.find(skin); found != known.end()) return found->second;
  return known[std::string(skin)] =
             std::filesystem::exists(host::Format("{}/{}/eyes.png", FENGHUO_BUILT_ASSETS, skin));
}

std::string Where(const Box& box) {
  return host::Format("({:.0f}, {:.0f}, {:.0f} × {:.0f})", box.x, box.y, box.width, box.height);
}

}  // namespace

Box SeenPart(std::string_view sprite) {
  static std::map<std::string, Box, std::less<>> seen;
  if (const auto found = seen.find(sprite); found != seen.end()) return found->second;

  const desktop::Bitmap bitmap =
      desktop::Bitmap::ReadPng(host::Format("{}/{}.png", FENGHUO_BUILT_ASSETS, sprite));
  glm::ivec2 from = bitmap.size;
  glm::ivec2 to(0);
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) {
      if (bitmap.Row(y)[x].a < 128) continue;
      from = glm::min(from, {x, y});
      to = glm::max(to, {x + 1, y + 1});
    }
  }
  const Vec2 size(bitmap.size);
  const Vec2 corner = Vec2(from) / size;
  const Vec2 extent = Vec2(glm::max(to - from, 0)) / size;
  return seen[std::string(sprite)] = {corner.x, corner.y, extent.x, extent.y};
}

Box DrawnBox(const SpriteDraw& sprite) {
  const Box seen = sprite.sprite.empty() ? host::kWholeSprite : SeenPart(sprite.sprite);
  const Box& source = sprite.source;
  Vec2 low(INFINITY);
  Vec2 high(-INFINITY);
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    const Vec2 share =
        (Vec2(seen.x, seen.y) + corner * seen.size() - Vec2(source.x, source.y)) / source.size();
    const Vec2 point = host::Apply(sprite.transform, share);
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Overlap(const Box& one, const Box& other, float by) {
  const Box both = one.Intersection(other);
  return both.width > by && both.height > by;
}

bool IsFace(std::string_view sprite) {
  if (!sprite.starts_with(kSkins)) return false;
  const std::string_view part = PartOf(sprite);
  return part == "eyes" || (part == "head" && !HasEyes(sprite));
}

Box FaceBox(const SpriteDraw& sprite) {
  const Box box = DrawnBox(sprite);
  if (PartOf(sprite.sprite) != "eyes")
    return {box.x, box.y + box.height / 2, box.width, box.height / 2};
  return {box.x, box.y - box.height, box.width, box.height * 4};
}

CrowdFaults FindCrowdFaults(const host::DrawList& list, const OwnerOf& owner_of) {
  struct Drawn {
    std::size_t index;
    Box box;
    std::string_view sprite;
    const void* owner;
  };
  std::vector<Drawn> faces;
  // Of each unit, its bar's frame and its level badge, which are drawn one after the other.
  std::vector<std::vector<Drawn>> overheads;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto* sprite = std::get_if<SpriteDraw>(&list[i].shape);
    if (!sprite) continue;
    const Box shown = DrawnBox(*sprite).Intersection(list[i].clip);
    if (shown.width <= 0 || shown.height <= 0) continue;
    const bool face = IsFace(sprite->sprite);
    if (!face && sprite->sprite != kBarFrame && sprite->sprite != kLevelBadge) continue;
    const void* owner = owner_of ? owner_of(i) : nullptr;
    if (face) {
      faces.push_back({i, FaceBox(*sprite).Intersection(list[i].clip), sprite->sprite, owner});
    } else if (sprite->sprite == kBarFrame) {
      overheads.push_back({{i, shown, sprite->sprite, owner}});
    } else if (!overheads.empty()) {
      overheads.back().push_back({i, shown, sprite->sprite, owner});
    }
  }

  CrowdFaults faults;
  for (std::size_t a = 0; a < overheads.size(); ++a) {
    for (const Drawn& mine : overheads[a]) {
      for (std::size_t b = a + 1; b < overheads.size(); ++b) {
        for (const Drawn& theirs : overheads[b]) {
          if (Overlap(mine.box, theirs.box, kTouch)) {
            faults.badges_on_badges.push_back(host::Format("{} {} on {} {}", PartOf(mine.sprite),
                                                           Where(mine.box), PartOf(theirs.sprite),
                                                           Where(theirs.box)));
          }
        }
      }
      for (const Drawn& face : faces) {
        if (face.index < mine.index && Overlap(mine.box, face.box, kTouch)) {
          const bool own = mine.owner && mine.owner == face.owner;
          (own ? faults.own_bars_on_faces : faults.bars_on_faces)
              .push_back(host::Format("{} {} over the face of {} at {}", PartOf(mine.sprite),
                                      Where(mine.box), face.sprite.substr(kSkins.size()),
                                      Where(face.box)));
        }
      }
    }
  }
  return faults;
}

}  // namespace drawn
