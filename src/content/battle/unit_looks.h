// Small components that show what a unit's record says. They change nothing in the battle.
#pragma once

#include <cstdint>
#include <iterator>
#include <vector>

#include "battle/units/character_data.h"
#include "battle/units/character_spine.h"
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

// A boss is drawn behind those whose feet stand this near behind his, and so are the squads just
// behind him.
inline constexpr float kBossSetBack = 80;

// Whether the pointer carries the unit.
bool IsHeld(const CharacterData& unit);

// Whether the unit is drawn among those on the field: neither carried nor on the bench.
bool IsDrawnOnTheField(const CharacterData& unit);

// The share of its skeletons' size at which a unit's figures are drawn where it is.
float DrawnScale(const CharacterData& unit);

// Which way the unit faces on the screen, 1 or -1, and how far right of where it stands its main
// figure is drawn, which a crewman beside his machine is not.
struct Facing {
  float sign;
  float crew_aside;
};
Facing FacingOf(const CharacterData& unit);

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
// neighbour's.
class StatusIcons final : public host::Visual {
 public:
  explicit StatusIcons(const CharacterData& unit) : unit_(unit) {}

  void Draw(host::Painter& painter) const override;

 private:
  const CharacterData& unit_;
};

class InTheCrowd;

// One of a unit's badges, about the middle of its health bar, in logical units.
struct Badge {
  host::Vec2 middle;
  host::Vec2 size;
};
inline constexpr Badge kHealthFrame{{6, 0}, {46, 7}};
inline constexpr Badge kHealthFill{{6, 0}, {43, 4}};
// The level badge's lower end is level with the bar's, so that it rises over its own figure rather
// than hang down onto the faces of those who stand just in front.
inline constexpr Badge kLevelBadge{{-24, -5.5f}, {18, 18}};
// The first status icon stands on the bar's right end; each next one stands left of the one before.
inline constexpr Badge kStatusIcon{
    {kHealthFrame.middle.x + kHealthFrame.size.x / 2 - 6.5f, -kHealthFrame.size.y / 2 - 7},
    {17, 17}};

// How many status icons a unit shows.
int StatusIconsOf(const CharacterData& unit);

// Where a squad's other soldiers stand about the first, in the order that its level shows them, on
// the screen at the figures' own size.
inline constexpr host::Vec2 kSquadPlaces[] = {{-17, -8}, {18, 1}, {11, -13}, {-16, 3}};
static_assert(std::size(kSquadPlaces) == std::size(kSquadSkeletonPaths));

// Lays the health bar, the level badge and the status icons across the feet of the unit's figures
// on the field, while the army is prepared and in a fight alike: under a squad's front soldiers, a
// machine's wheels and a boss's own feet, one place for all that a player learns at a glance. They
// are drawn over every figure, so that none is ever hidden, and stay whole inside the board. On the
// bench they lie across the figure, under the chin, and in the hand over the head. They show while
// the unit lives and its figures show. Its sheet stands at the feet.
class Overhead final : public host::Visual {
 public:
  explicit Overhead(const CharacterData& unit);

  void Style(host::Look& look) const override;

  // Where the middle of the bar stands from the unit's feet on the screen, unless they make way.
  host::Vec2 Lift() const;

 private:
  struct Figure {
    const host::Skeleton* skeleton;
    host::Vec2 place;  // Of its feet, from the unit's, on the screen.
  };

  // Where the highest point of a figure stands over the unit's feet in this moment's pose, at its
  // own size.
  static float TopOf(const Figure& figure);
  // Where the highest point of the figures stands from the feet on the screen in this moment's
  // pose, at their own size.
  host::Vec2 HighestCrown() const;
  // How far under the unit's feet the front figures' feet stand, at their own size.
  float FrontFeet() const;
  // How far over the feet a figure's neck stands, at its own size.
  float Neck(const host::Skeleton& figure) const;

  const CharacterData& unit_;
  const host::Skeleton& main_;
  const InTheCrowd* crowd_;
  std::vector<Figure> figures_;
  mutable std::int64_t highest_in_ = -1;  // The frame.
  mutable host::Vec2 highest_{0};
};

// How a unit on the field is drawn among others, so that every hero's face and every bar shows: a
// little aside from another who stands nearly on the same spot, and its badges with it, but whole
// inside the board; in a fight, a boss, with the squads just behind him, behind the heroes about
// him; and of two units whose badges would still lie on each other, those of the one in front a
// step lower. Where the unit stands does not change, and a unit that stands alone on its cell is
// drawn just there.
class InTheCrowd final : public host::Visual {
 public:
  explicit InTheCrowd(CharacterData& unit) : unit_(unit) {}

  void Awake() override;
  void LateUpdate() override;
  void Style(host::Look& look) const override;

  // How far the unit's badges stand lower than across its feet, making way for another's.
  float BadgesLowered() const { return lowered_; }

  // The step by which they make way: the badges' whole height and a gap, so that they lie clear
  // under those of one who stands behind.
  static constexpr float kMakeWay = 20;

 private:
  // How far from where it stands the unit is drawn, aside and inside the field.
  host::Vec2 Drawn() const;
  // Where the unit is drawn across the screen, as far as it steps aside.
  float DrawnAcross() const;
  // Where the middle of its bar stands on the screen unless it makes way.
  host::Vec2 UsualLift() const;
  float WantedAside() const;
  bool StandsJustBehindABoss() const;
  // Whether its badges make way, as those of the ones behind it stand in this frame.
  bool MakesWay();
  // Places the unit and its badges once a frame, after those whose badges it makes way for.
  void Settle();
  void Place();

  CharacterData& unit_;
  const Overhead* overhead_ = nullptr;
  float aside_ = 0;
  float set_back_ = 0;
  float lowered_ = 0;
  std::int64_t settled_in_ = -1;  // The frame.
  bool settling_ = false;
};

// Draws a unit that the pointer carries under it, whole and over everything.
class InTheHand final : public host::Visual {
 public:
  explicit InTheHand(const CharacterData& unit) : unit_(unit) {}

  void Style(host::Look& look) const override;

 private:
  const CharacterData& unit_;
};

// Keeps all of what stands on the field off the sides and the foot of the board's wooden frame,
// and draws a unit at the field's edge whole inside it. A unit that the pointer carries is kept
// whole; an effect has no unit.
class InsideTheField final : public host::Visual {
 public:
  explicit InsideTheField(const CharacterData* unit = nullptr) : unit_(unit) {}

  void Style(host::Look& look) const override;

  // How much farther than `aside` a unit on the field is drawn from where it stands, so that it
  // shows whole.
  static host::Vec2 Inward(const CharacterData& unit, float aside);

 private:
  const CharacterData* unit_;
};

// Lets whoever stands in front cover badges during a fight, when faces matter more.
class RecedesInFight final : public host::Visual {
 public:
  void Style(host::Look& look) const override;
};

// Stacks the props that are shown at the hero's hands, first on one side and then on the other.
class PropRack final : public host::Component {
 public:
  void LateUpdate() override;
};

}  // namespace content
