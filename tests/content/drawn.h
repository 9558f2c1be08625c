// Measures what the player sees of the units in a draw list: the pixels of each picture that show,
// and whether a bar or a level badge lies on another or across a face.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/draw_list.h"
#include "host/engine.h"

namespace drawn {

// The smallest box about the pixels of a picture that can be seen, in shares of its canvas.
host::Box SeenPart(std::string_view sprite);

// The box about what can be seen of a drawn picture, on the screen.
host::Box DrawnBox(const host::SpriteDraw& sprite);

// Of a figure with eyes, the eyes with the brows above and the nose and mouth below; of one
// without, the lower half of its head, under its cap.
bool IsFace(std::string_view sprite);
host::Box FaceBox(const host::SpriteDraw& sprite);

// Each fault, told with where it lies on the screen.
struct CrowdFaults {
  std::vector<std::string> badges_on_badges;  // A unit's bar or level badge on another's.
  std::vector<std::string> bars_on_faces;     // A bar or level badge drawn over another's face.
  // Over its own unit's face, as a boss's bar across his chest may touch his chin.
  std::vector<std::string> own_bars_on_faces;

  bool empty() const { return badges_on_badges.empty() && bars_on_faces.empty(); }
};
// Tells the unit that drew an item of the list, or null where it knows none; an item of no known
// unit is taken as another's.
using OwnerOf = std::function<const void*(std::size_t item)>;
// Of each item of the engine's last draw list, the unit whose figures or badges drew it.
OwnerOf UnitsOf(const host::Engine& engine);

// Pictures that share no more than `touch` across or down only touch. Where `name_of` is given,
// each fault names the units as it gives.
using NameOf = std::function<std::string_view(const void* owner)>;
CrowdFaults FindCrowdFaults(const host::DrawList& list, const OwnerOf& owner_of = {},
                            float touch = 1, const NameOf& name_of = {});

// What is drawn of a unit on the field: its figures, and the badges laid across their feet.
struct Standing {
  const void* owner;
  host::Box body;          // Its figures, without their shadows and weapons, as far as they show.
  host::Box bar;           // The frame of its health bar.
  host::Box badge;         // Its level badge.
  host::Box badges;        // The bar, the level badge and the status icons together.
  float feet = -INFINITY;  // The ground that its front figures stand on: their shadows' middle.
  bool past_the_edge;      // Carried there by the rules, beyond where units walk.
};
// Of each living unit on the field, whose badges are drawn.
std::vector<Standing> StandingsOnTheField(const host::DrawList& list, const OwnerOf& owner_of);

// Each unit's badges lie across the line that its figures stand on, within a few pixels, about the
// middle of its figures: or, where they would lie on the badges of one who stands behind, one step
// lower, `make_way`. Each fault is told with where it lies.
struct RuleFaults {
  std::vector<std::string> off_the_feet;
  std::vector<std::string> off_the_figure;
  int making_way = 0;  // Units whose badges stand a step lower.
};
RuleFaults FindRuleFaults(const std::vector<Standing>& standings, float make_way,
                          const NameOf& name_of = {});

// How much of a unit's bar's frame or level badge shows, where the figures of other units that
// are drawn over it are cover.
struct ShownBadge {
  std::size_t item;
  const void* owner;
  host::Box box;
  float shown;  // The share of its box, from 0 to 1.
};
std::vector<ShownBadge> ShownBadges(const host::DrawList& list, const OwnerOf& owner_of);

}  // namespace drawn
