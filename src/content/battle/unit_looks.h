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

// A machine plays no death, so this fades it while its crewman falls.
class MachineLook final : public host::Visual {
 public:
  explicit MachineLook(const CharacterData& unit) : unit_(unit) {}

  void Style(host::Look& look) const override;

 private:
  const CharacterData& unit_;
};

// Draws snow, flames, stars or hearts about the figures. It belongs on a sheet at their feet.
class StatusParticles final : public host::Visual {
 public:
  explicit StatusParticles(const CharacterData& unit) : unit_(unit) {}

  void Style(host::Look& look) const override;
  void Draw(host::Painter& painter) const override;

 private:
  const CharacterData& unit_;
};

// Draws an icon for each status on the unit's own health bar, where it cannot be taken for a
// neighbour's, and hides the badges of the dead.
class StatusIcons final : public host::Visual {
 public:
  explicit StatusIcons(const CharacterData& unit) : unit_(unit) {}

  void Style(host::Look& look) const override { look.visible = look.visible && !unit_.IsDie; }
  void Draw(host::Painter& painter) const override;

 private:
  const CharacterData& unit_;
};

// Lets whoever stands in front cover a badge during a fight, when faces matter more.
class RecedesInFight final : public host::Visual {
 public:
  void Style(host::Look& look) const override;
};

// Stacks the props that are shown, first on one side of the hero and then on the other.
class PropRack final : public host::Component {
 public:
  void LateUpdate() override;
};

}  // namespace content
