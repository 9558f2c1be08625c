// Small components that show what a unit's record says. They change nothing in the battle.
#pragma once

#include "battle/units/character_data.h"
#include "host/visual.h"

namespace content {

// How far left of its machine a crewman stands, in logical units.
inline constexpr float kCrewOffset = 18;

// Tints the figures by status, and for a moment when they are hurt.
class FigureLook final : public host::Visual {
 public:
  explicit FigureLook(const CharacterData& unit) : unit_(unit) {}

  void LateUpdate() override;
  void Style(host::Look& look) const override;

 private:
  const CharacterData& unit_;
  float health_shown_ = 1;
  float flash_seconds_ = 0;
};

// Draws an icon for each status over the unit's head, and hides the badges of the dead.
class StatusIcons final : public host::Visual {
 public:
  explicit StatusIcons(const CharacterData& unit) : unit_(unit) {}

  void Style(host::Look& look) const override { look.visible = look.visible && !unit_.IsDie; }
  void Draw(host::Painter& painter) const override;

 private:
  const CharacterData& unit_;
};

// Stacks the props that are shown, from its own place upward.
class PropRack final : public host::Component {
 public:
  void LateUpdate() override;
};

}  // namespace content
