/*
 * Turns a draw list into boxes on the screen and judges from them how units' bars, level badges
 * and figures lie on each other. The visible pixels of the built pictures are measured first, then
 * carried through each sprite's transform. On these boxes rest three separate readings: overlaps
 * of badges with badges and faces, the place of badges relative to feet and figures, and the share
 * of each badge left uncovered. The list's order matters throughout, since a later item is drawn
 * over an earlier one. What is learnt of a picture is cached for the whole run, so the built files
 * must not change meanwhile.
 */
#include "content/drawn.h"

#include <array>
#include <filesystem>
#include <map>

#include "battle/rules.h"
#include "battle/units/character_data.h"
#include "desktop/bitmap.h"
#include "host/text.h"

namespace drawn {
namespace {

using host::Box;
using host::SpriteDraw;
using host::Vec2;
using host::Vec3;

constexpr std::string_view kSkins = "Art/Units/Skins/";
constexpr std::string_view kBarFrame = "Art/World/bar_frame";
constexpr std::string_view kLevelBadge = "Art/World/level_badge";

// Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole name is returned.
std::string_view PartOf(std::string_view sprite) { return sprite.substr(sprite.rfind('/') + 1); }

bool HasEyes(std::string_view sprite) {
  // The transparent comparison lets a view be looked up without making a string. Only a new skin
  // is copied into a key, since the view belongs to the caller.
  static std::map<std::string, bool, std::less<>> known;
  const std::string_view skin = sprite.substr(0, sprite.rfind('/'));
  if (const auto found = known.find(skin); found != known.end()) return found->second;
  return known[std::string(skin)] =
             std::filesystem::exists(host::Format("{}/{}/eyes.png", FENGHUO_BUILT_ASSETS, skin));
}

// Whether a figure's picture is opaque at a point of the screen.
bool Opaque(const SpriteDraw& sprite, Vec2 point) {
  struct Mask {
    glm::ivec2 size{0};
    std::vector<bool> opaque;
  };
  // One mask for each picture, so that the many samples of ShownBadges read the file once.
  static std::map<std::string, Mask, std::less<>> masks;
  auto found = masks.find(sprite.sprite);
  if (found == masks.end()) {
    const desktop::Bitmap bitmap =
        desktop::Bitmap::ReadPng(host::Format("{}/{}.png", FENGHUO_BUILT_ASSETS, sprite.sprite));
    Mask mask{bitmap.size, std::vector<bool>(std::size_t(bitmap.size.x) * bitmap.size.y)};
    for (int y = 0; y < bitmap.size.y; ++y) {
      for (int x = 0; x < bitmap.size.x; ++x) {
        // Stored row by row. A pixel counts as opaque from half alpha on, the same limit that
        // SeenPart has for pictures other than shadows.
        mask.opaque[std::size_t(y) * bitmap.size.x + x] = bitmap.Row(y)[x].a >= 128;
      }
    }
    found = masks.emplace(std::string(sprite.sprite), std::move(mask)).first;
  }
  const Mask& mask = found->second;
  // The transform's three columns take a share of the picture to the screen. With a third row of
  // 0, 0, 1 it becomes a square matrix, whose inverse leads from the screen back to the share.
  const glm::mat3 whole(Vec3(sprite.transform[0], 0), Vec3(sprite.transform[1], 0),
                        Vec3(sprite.transform[2], 1));
  const Vec2 share = Vec2(glm::inverse(whole) * Vec3(point, 1));
  if (share.x < 0 || share.x >= 1 || share.y < 0 || share.y >= 1) return false;
  const Box& source = sprite.source;
  // The share is of the drawn part, so it goes through that part to the canvas. With a part that
  // starts at 0.5 and is 0.5 wide, on a picture 200 pixels wide, a share of 0.5 gives 0.75 and
  // pixel 150.
  const glm::ivec2 pixel(Vec2(source.x, source.y) + share * source.size() * Vec2(mask.size));
  // Guards the mask against a part that reaches beyond the canvas.
  if (pixel.x < 0 || pixel.y < 0 || pixel.x >= mask.size.x || pixel.y >= mask.size.y) return false;
  return mask.opaque[std::size_t(pixel.y) * mask.size.x + pixel.x];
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
  // A shadow is faint all over.
  const int least_alpha = PartOf(sprite) == "shadow" ? 1 : 128;
  // Starts turned inside out, so that the first visible pixel sets both corners. If there is none,
  // the extent would be negative and is held at 0 below.
  glm::ivec2 from = bitmap.size;
  glm::ivec2 to(0);
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) {
      if (bitmap.Row(y)[x].a < least_alpha) continue;
      from = glm::min(from, {x, y});
      // The box ends after its last pixel, hence the 1. Visible columns 10 to 19 of 40 give 10 and
      // 20, so a corner of 0.25 and an extent of 0.25.
      to = glm::max(to, {x + 1, y + 1});
    }
  }
  const Vec2 size(bitmap.size);
  const Vec2 corner = Vec2(from) / size;
  const Vec2 extent = Vec2(glm::max(to - from, 0)) / size;
  return seen[std::string(sprite)] = {corner.x, corner.y, extent.x, extent.y};
}

Box DrawnBox(const SpriteDraw& sprite) {
  // A draw without a picture has no file to measure and counts as visible over its whole area.
  const Box seen = sprite.sprite.empty() ? host::kWholeSprite : SeenPart(sprite.sprite);
  const Box& source = sprite.source;
  Vec2 low(INFINITY);
  Vec2 high(-INFINITY);
  // The transform may turn or mirror the picture, so each of the four corners is carried over and
  // the box drawn about them.
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    // SeenPart measures in shares of the canvas, the transform expects shares of the drawn part.
    // If that part is the left half, a seen edge at 0.25 of the canvas lies at 0.5 of it.
    const Vec2 share =
        (Vec2(seen.x, seen.y) + corner * seen.size() - Vec2(source.x, source.y)) / source.size();
    const Vec2 point = host::Apply(sprite.transform, share);
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool IsFace(std::string_view sprite) {
  if (!sprite.starts_with(kSkins)) return false;
  const std::string_view part = PartOf(sprite);
  // The head stands for the face only where the skin has no picture of eyes, so that a figure's
  // face is not counted twice.
  return part == "eyes" || (part == "head" && !HasEyes(sprite));
}

Box FaceBox(const SpriteDraw& sprite) {
  const Box box = DrawnBox(sprite);
  if (PartOf(sprite.sprite) != "eyes")
    return {box.x, box.y + box.height / 2, box.width, box.height / 2};
  // The box reaches one height of the eyes above them and two below. Eyes at 100 with a height of
  // 10 give 90 to 130, as y grows downwards.
  return {box.x, box.y - box.height, box.width, box.height * 4};
}

OwnerOf UnitsOf(const host::Engine& engine) {
  // Holds the engine by reference, so it must not outlive it, and an item's number is good only
  // for the engine's last draw list. The pointer it gives is that of the host::Object, which
  // StandingsOnTheField casts back.
  return [&engine](std::size_t item) -> const void* {
    // Pictures are drawn by objects below the unit, so the search climbs to the nearest one that
    // carries CharacterData.
    for (const host::Object* each = &engine.DrawerOf(item).object(); each; each = each->parent()) {
      if (each->TryGet<CharacterData>()) return each;
    }
    return nullptr;
  };
}

CrowdFaults FindCrowdFaults(const host::DrawList& list, const OwnerOf& owner_of, float touch,
                            const NameOf& name_of) {
  // "X's " before what a unit drew, where the units are named.
  const auto whose = [&](const void* owner) {
    return name_of ? host::Format("{}'s ", name_of(owner)) : std::string();
  };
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
    // What the clip cuts away cannot be seen to overlap, and a picture wholly outside it is passed
    // over.
    const Box shown = DrawnBox(*sprite).Intersection(list[i].clip);
    if (shown.width <= 0 || shown.height <= 0) continue;
    const bool face = IsFace(sprite->sprite);
    if (!face && sprite->sprite != kBarFrame && sprite->sprite != kLevelBadge) continue;
    const void* owner = owner_of ? owner_of(i) : nullptr;
    if (face) {
      // The face is cut by the clip again, since its box can be larger than that of the eyes.
      faces.push_back({i, FaceBox(*sprite).Intersection(list[i].clip), sprite->sprite, owner});
    } else if (sprite->sprite == kBarFrame) {
      // Each bar frame opens a new group, and a level badge joins the latest one. This rests on
      // the order of drawing, not on owners, so it also works without owner_of. A badge before the
      // first frame is left out.
      overheads.push_back({{i, shown, sprite->sprite, owner}});
    } else if (!overheads.empty()) {
      overheads.back().push_back({i, shown, sprite->sprite, owner});
    }
  }

  CrowdFaults faults;
  for (std::size_t a = 0; a < overheads.size(); ++a) {
    for (const Drawn& mine : overheads[a]) {
      // Starting after a takes each pair of units once and never sets a unit's bar against its own
      // level badge.
      for (std::size_t b = a + 1; b < overheads.size(); ++b) {
        for (const Drawn& theirs : overheads[b]) {
          if (mine.box.Overlaps(theirs.box, touch)) {
            faults.badges_on_badges.push_back(host::Format(
                "{}{} {} on {}{} {}", whose(mine.owner), PartOf(mine.sprite), Where(mine.box),
                whose(theirs.owner), PartOf(theirs.sprite), Where(theirs.box)));
          }
        }
      }
      for (const Drawn& face : faces) {
        // Only a face drawn earlier can lie beneath the badge; one drawn later covers it instead.
        if (face.index < mine.index && mine.box.Overlaps(face.box, touch)) {
          // Without a known owner on the badge, the face counts as another's, so the fault goes
          // into the stricter list, which empty() looks at.
          const bool own = mine.owner && mine.owner == face.owner;
          (own ? faults.own_bars_on_faces : faults.bars_on_faces)
              .push_back(host::Format("{}{} {} over the face of {}{} at {}", whose(mine.owner),
                                      PartOf(mine.sprite), Where(mine.box), whose(face.owner),
                                      face.sprite.substr(kSkins.size()), Where(face.box)));
        }
      }
    }
  }
  return faults;
}

std::vector<Standing> StandingsOnTheField(const host::DrawList& list, const OwnerOf& owner_of) {
  // The map is ordered by address, which may change from run to run. The second list keeps the
  // units in the order they are first drawn, and so the result.
  std::map<const void*, Standing> of;
  std::vector<const void*> in_order;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto* sprite = std::get_if<SpriteDraw>(&list[i].shape);
    if (!sprite) continue;
    const void* owner = owner_of(i);
    // Only valid for an owner_of that gives host::Object pointers, as UnitsOf does. Here it must
    // be given, since it is called without a test.
    const auto* unit = static_cast<const host::Object*>(owner);
    if (!unit || IsOnBench(*unit)) continue;
    const std::string_view name = sprite->sprite;
    const bool shadow = name.starts_with(kSkins) && PartOf(name) == "shadow";
    // Weapons are left out, as one held far out would widen the body against which FindRuleFaults
    // measures the badges' middle.
    const bool figure = name.starts_with(kSkins) && !shadow && PartOf(name) != "weapon";
    const bool badge =
        name == kBarFrame || name == kLevelBadge || name.starts_with("Art/World/status_");
    if (!figure && !badge && !shadow) continue;
    const Box box = DrawnBox(*sprite).Intersection(list[i].clip);
    if (box.width <= 0 || box.height <= 0) continue;
    auto [each, added] = of.try_emplace(owner);
    if (added) {
      const host::Vec3 at = unit->position();
      const auto past = [](float along) { return along < kFieldMin || along > kFieldMax; };
      each->second.owner = owner;
      each->second.past_the_edge = past(at.x) || past(at.z);
      in_order.push_back(owner);
    }
    Standing& standing = each->second;
    // A width of 0 means that nothing was added yet. The first box is then taken as it is, since a
    // union with the empty one would stretch it to that box's place.
    const auto add = [](Box& to, const Box& box) { to = to.width > 0 ? to.Union(box) : box; };
    if (figure) add(standing.body, box);
    // The ground under the figures is the middle of their shadows.
    if (shadow) standing.feet = std::max(standing.feet, box.centre().y);
    if (name == kBarFrame) standing.bar = box;
    if (name == kLevelBadge) standing.badge = box;
    if (badge) add(standing.badges, box);
  }
  std::vector<Standing> standings;
  for (const void* owner : in_order) {
    const Standing& standing = of.at(owner);
    // A unit without a visible bar, figure or shadow cannot be judged and is dropped. A caller can
    // tell by comparing the number of standings with that of the living units.
    if (standing.bar.width > 0 && standing.body.width > 0 && standing.feet > -INFINITY) {
      standings.push_back(standing);
    }
  }
  return standings;
}

RuleFaults FindRuleFaults(const std::vector<Standing>& standings, float make_way,
                          const NameOf& name_of) {
  // Within this, a badge lies across the feet, and its middle within the figure's width.
  constexpr float kFew = 4;
  const auto whose = [&](const void* owner) {
    return name_of ? host::Format("{}'s ", name_of(owner)) : std::string();
  };
  // Allows a few pixels on both sides: a badge from 100 to 120 is across feet at 123, but not at
  // 125.
  const auto across = [&](const Box& badge, float feet) {
    return badge.y - kFew <= feet && feet <= badge.y + badge.height + kFew;
  };
  // A picture's seen part is a little smaller than its box.
  const auto grown = [](const Box& box) {
    return Box{box.x - 1, box.y - 1, box.width + 2, box.height + 2};
  };
  // Where each unit's bar and level badge would stand, were none to make way.
  std::vector<std::array<Box, 2>> usual;
  std::vector<bool> lowered;
  for (const Standing& each : standings) {
    // A unit counts as lowered if its bar misses the feet where it is, but bar and badge would
    // both meet them one step higher. With a step of 20, feet at 100 and a bar from 112 to 122,
    // the raised bar runs from 92 to 102 and fits.
    const bool low = !across(each.bar, each.feet) &&
                     across(each.bar.Shifted({0, -make_way}), each.feet) &&
                     across(each.badge.Shifted({0, -make_way}), each.feet);
    lowered.push_back(low);
    const Vec2 back(0, low ? -make_way : 0);
    usual.push_back({each.bar.Shifted(back), each.badge.Shifted(back)});
  }

  RuleFaults faults;
  for (std::size_t i = 0; i < standings.size(); ++i) {
    const Standing& each = standings[i];
    // Only the one in front makes way, for one who stands behind or beside it, as drawn.
    bool may_make_way = false;
    for (std::size_t j = 0; j < standings.size(); ++j) {
      // A unit whose feet are more than a few pixels lower stands in front and gives no reason to
      // make way.
      if (j == i || standings[j].feet > each.feet + kFew) continue;
      for (const Box& mine : usual[i]) {
        // My usual place is held against where the other's badges really are, as that one may
        // itself have been lowered.
        for (const Box& theirs : {standings[j].bar, standings[j].badge}) {
          may_make_way |= grown(mine).Overlaps(grown(theirs));
        }
      }
    }
    // A lowered unit without such a neighbour falls through to the next branch. Its bar misses the
    // feet by definition, so it is reported there.
    if (lowered[i] && may_make_way) {
      ++faults.making_way;
    } else if (!across(each.bar, each.feet) || !across(each.badge, each.feet)) {
      faults.off_the_feet.push_back(host::Format("{}bar {} and badge {} off the feet at {:.0f}",
                                                 whose(each.owner), Where(each.bar),
                                                 Where(each.badge), each.feet));
    }
    // Taken from the bar and the level badge alone, so that status icons, which come and go, do
    // not shift the middle.
    const float middle = each.bar.Union(each.badge).centre().x;
    // A unit carried past the edge is excused from this rule only; its badges must still lie
    // across its feet.
    if (!each.past_the_edge && (middle < each.body.x || middle > each.body.x + each.body.width)) {
      faults.off_the_figure.push_back(host::Format("{}badges {} beside its figures {}",
                                                   whose(each.owner), Where(each.badges),
                                                   Where(each.body)));
    }
  }
  return faults;
}

std::vector<ShownBadge> ShownBadges(const host::DrawList& list, const OwnerOf& owner_of) {
  // A sample for each logical unit, in its middle.
  constexpr float kStep = 1;
  struct Cover {
    const SpriteDraw* sprite;
    Box box;
    const void* owner;
  };
  std::vector<ShownBadge> badges;
  std::vector<Cover> figures;  // Each after the badges before it.
  // For each badge, how many figures were drawn before it. Figures from that place on lie over it
  // and may hide it.
  std::vector<std::size_t> figures_before;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto* sprite = std::get_if<SpriteDraw>(&list[i].shape);
    if (!sprite) continue;
    if (sprite->sprite == kBarFrame || sprite->sprite == kLevelBadge) {
      // Cut by the screen but not by the item's clip, so that what the clip takes away lowers the
      // share shown.
      badges.push_back({i, owner_of(i), DrawnBox(*sprite).Intersection(host::kScreen), 0});
      figures_before.push_back(figures.size());
      continue;
    }
    // Weapons do count here, unlike in a unit's body, because they hide what lies beneath them.
    // Shadows do not.
    if (sprite->sprite.starts_with(kSkins) && PartOf(sprite->sprite) != "shadow") {
      const Box box = DrawnBox(*sprite).Intersection(list[i].clip);
      if (box.width > 0 && box.height > 0) figures.push_back({sprite, box, owner_of(i)});
    }
  }
  for (std::size_t b = 0; b < badges.size(); ++b) {
    ShownBadge& badge = badges[b];
    const Box clip = list[badge.item].clip;
    int samples = 0;
    int shown = 0;
    for (float y = badge.box.y + kStep / 2; y < badge.box.y + badge.box.height; y += kStep) {
      for (float x = badge.box.x + kStep / 2; x < badge.box.x + badge.box.width; x += kStep) {
        // Counted before the clip is tested, so a clipped point is a sample that does not show.
        ++samples;
        const Vec2 point(x, y);
        if (!clip.Contains(point)) continue;
        const bool covered = std::any_of(figures.begin() + std::ptrdiff_t(figures_before[b]),
                                         figures.end(), [&](const Cover& cover) {
                                           // A unit's own figures are no cover. The box is tested
                                           // before the mask, which spares the costlier inverse
                                           // for most figures.
                                           return cover.owner != badge.owner &&
                                                  cover.box.Contains(point) &&
                                                  Opaque(*cover.sprite, point);
                                         });
        if (!covered) ++shown;
      }
    }
    // A badge wholly off the screen has no samples and gets 0 instead of a division by zero. Of 40
    // samples with 10 covered, 0.75 shows.
    badge.shown = samples > 0 ? static_cast<float>(shown) / static_cast<float>(samples) : 0;
  }
  return badges;
}

}  // namespace drawn
