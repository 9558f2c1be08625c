// Measures what the player sees of the units in a draw list: the pixels of each picture that show,
// and whether a bar or a level badge lies on another or across a face.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/draw_list.h"

namespace drawn {

// The smallest box about the pixels of a picture that can be seen, in shares of its canvas.
host::Box SeenPart(std::string_view sprite);

// The box about what can be seen of a drawn picture, on the screen.
host::Box DrawnBox(const host::SpriteDraw& sprite);

// By more than `by` across and down.
bool Overlap(const host::Box& one, const host::Box& other, float by = 0);

// Of a figure with eyes, the eyes with the brows above and the nose and mouth below; of one
// without, the lower half of its head, under its cap.
bool IsFace(std::string_view sprite);
host::Box FaceBox(const host::SpriteDraw& sprite);

// Each fault, told with where it lies on the screen.
struct CrowdFaults {
  std::vector<std::string> badges_on_badges;  // A unit's bar or level badge on another's.
  std::vector<std::string> bars_on_faces;     // A bar or level badge drawn over a face.

  bool empty() const { return badges_on_badges.empty() && bars_on_faces.empty(); }
};
CrowdFaults FindCrowdFaults(const host::DrawList& list);

}  // namespace drawn
