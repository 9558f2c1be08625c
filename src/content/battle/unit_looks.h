// Small components that show what a unit's record says. They change nothing in the battle.
#pragma once

#include "battle/units/character_data.h"
#include "host/skeleton.h"
#include "host/visual.h"

namespace content {

// How far left of its machine a crewman stands, in logical units.
inline constexpr float kCrewOffset = 18;

// The figures are drawn at this share of their skeletons' size, so that a hero a cell in front of
// another covers no more than its feet.
inline constexpr float kDrawnScale = 0.9f;

// On the bench they are drawn smaller, so that each stands with its badges in its own slot.
inline constexpr float kBenchScale = 0.62f;

// Whether the pointer carries the unit.
bool IsHeld(const CharacterData& unit);

// The share of its skeletons' size at which a unit's figures are drawn where it is.
float DrawnScale(const CharacterData& unit);

// Draws the figures at their size, tints them by status, and lights them up for a moment when they
// are hurt. The light is their own colours made brighter, so a hurt hero is still known by them.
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

// Lifts the health bar, the level badge and the status icons over the head of the figure, where
// they plainly belong to it. Its sheet stands at the feet. They are drawn over every figure while
// the army is prepared, so that levels can be compared at a glance, and right after their own
// figure in a fight, so that they lie across no one in front of it.
class Overhead final : public host::Visual {
 public:
  Overhead(const CharacterData& unit, const host::Skeleton& figure)
      : unit_(unit), figure_(figure) {}

  void Style(host::Look& look) const override;

 private:
  const CharacterData& unit_;
  const host::Skeleton& figure_;
};

// How a unit is drawn among others in a fight, so that every hero's face shows: a hero a little
// aside from another hero or a boss who stands nearly on the same spot, and a boss, with the
// squads just behind him, behind the heroes about it. Where the unit stands does not change.
class InTheCrowd final : public host::Visual {
 public:
  explicit InTheCrowd(CharacterData& unit) : unit_(unit) {}

  void LateUpdate() override;
  void Style(host::Look& look) const override;

 private:
  float WantedAside() const;
  bool StandsJustBehindABoss() const;

  CharacterData& unit_;
  float aside_ = 0;
  float set_back_ = 0;
};

// Keeps all of what stands on the field off the sides and the foot of the board's wooden frame,
// and draws a unit that the pointer carries whole, over everything.
class InsideTheField final : public host::Visual {
 public:
  explicit InsideTheField(const CharacterData* unit = nullptr) : unit_(unit) {}

  void Style(host::Look& look) const override;

 private:
  const CharacterData* unit_;
};

// Lets whoever stands in front cover badges during a fight, when faces matter more.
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
