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
// neighbour's, and hides the badges of the dead.
class StatusIcons final : public host::Visual {
 public:
  explicit StatusIcons(const CharacterData& unit) : unit_(unit) {}

  void Style(host::Look& look) const override { look.visible = look.visible && !unit_.IsDie; }
  void Draw(host::Painter& painter) const override;

 private:
  const CharacterData& unit_;
};

class InTheCrowd;

// A picture over a unit's head, about the middle of its health bar, in logical units.
struct Badge {
  host::Vec2 middle;
  host::Vec2 size;
};
inline constexpr Badge kHealthFrame{{6, 0}, {46, 7}};
inline constexpr Badge kHealthFill{{6, 0}, {43, 4}};
inline constexpr Badge kLevelBadge{{-24, 0}, {18, 18}};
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

// Lifts the health bar, the level badge and the status icons over the heads of the figures, where
// they plainly belong to them: over the highest of the soldiers of a squad, and of a crewman and
// his machine, as they are posed at that moment; a boss's across his chest, and so on the bench.
// They are drawn over every figure, so that none is ever hidden, and where they would lie on
// someone the crowd moves them a little, over or onto their own figure. Its sheet stands at the
// feet.
class Overhead final : public host::Visual {
 public:
  explicit Overhead(const CharacterData& unit);

  void Style(host::Look& look) const override;

  // From the unit's feet, on the screen: the bar, the level badge and the status icons together,
  // where they stand unless moved; the faces of its figures; and the top middle of its highest
  // figure.
  host::Box Badges() const;
  void Faces(std::vector<host::Box>& faces) const;
  host::Vec2 Crown() const;
  // All its figures, from the highest crown to the feet.
  host::Box Body() const;
  // How far right of the feet the middle of the bar stands.
  float Aside() const;

  // How far badges that stand at `badges` on the screen must move across to stay inside the field.
  static float IntoTheField(const host::Box& badges);

 private:
  struct Figure {
    const host::Skeleton* skeleton;
    host::Vec2 place;  // Of its feet, from the unit's, on the screen.
  };

  // Where the top of a figure's head stands over the unit's feet in the setup pose, and where its
  // highest point stands in this moment's pose, at its own size.
  static float CrownOf(const Figure& figure);
  static float TopOf(const Figure& figure);
  // Where the highest point of the figures stands from the feet on the screen in this moment's
  // pose, at their own size.
  host::Vec2 HighestCrown() const;
  // How far over the feet a figure's neck stands, at its own size.
  float Neck(const host::Skeleton& figure) const;
  // How far right of the middle of its head a figure's eyes stand, at its own size.
  static float EyesAside(const host::Skeleton& figure);
  // How far a figure's head is drawn from where it stands in the setup pose, at its own size.
  host::Vec2 HeadAside(const host::Skeleton& figure) const;
  // Where the badges' sheet stands from the feet, on the screen.
  host::Vec2 Lift() const;

  const CharacterData& unit_;
  const host::Skeleton& main_;
  const InTheCrowd* crowd_;
  std::vector<Figure> figures_;
  mutable std::int64_t highest_in_ = -1;  // The frame.
  mutable host::Vec2 highest_{0};
};

// How a unit is drawn among others, so that every hero's face and every bar shows: a hero a little
// aside from another hero or a boss who stands nearly on the same spot; a boss, with the squads
// just behind him, behind the heroes about it; and its badges moved off the badges, faces and
// figures of those about it, as far as it can without leaving its own figure. Where the unit stands
// does not change.
class InTheCrowd final : public host::Visual {
 public:
  explicit InTheCrowd(CharacterData& unit) : unit_(unit) {}

  void Awake() override;
  void LateUpdate() override;
  void Style(host::Look& look) const override;

  // How far the unit's badges are moved from over its head, on the screen.
  host::Vec2 BadgesMoved() const { return badges_moved_; }

 private:
  // Where the middle of the unit's bar is drawn now, across the screen.
  float DrawnBar() const;
  float WantedAside() const;
  bool StandsJustBehindABoss() const;
  // Where the badges would lie least on the others' faces, badges and figures, and on its own face.
  host::Vec2 WantedBadgesMove();
  // Places the unit and its badges once a frame, after those whose badges it makes way for.
  void Settle();
  void Place();

  CharacterData& unit_;
  const Overhead* overhead_ = nullptr;
  float aside_ = 0;
  float bar_aside_ = 0;  // Of the unit's feet, as its figures stand now.
  float set_back_ = 0;
  host::Vec2 badges_moved_{0};
  std::int64_t settled_in_ = -1;  // The frame.
  std::int64_t sought_in_ = -1;   // The frame in which a better place for the badges was sought.
  bool settling_ = false;
  // As the unit stands in this frame, on the screen: its feet, its badges as drawn, its faces, its
  // crown and its figures.
  host::Vec2 feet_{0};
  host::Box badges_{};
  std::vector<host::Box> faces_;
  host::Vec2 crown_{0};
  host::Box body_{};
};

// Draws a unit that the pointer carries under it, whole and over everything.
class InTheHand final : public host::Visual {
 public:
  explicit InTheHand(const CharacterData& unit) : unit_(unit) {}

  void Style(host::Look& look) const override;

 private:
  const CharacterData& unit_;
};

// Keeps all of what stands on the field off the sides and the foot of the board's wooden frame.
// A unit that the pointer carries is kept whole; an effect has no unit.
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

// Stacks the props that are shown at the hero's hands, first on one side and then on the other.
class PropRack final : public host::Component {
 public:
  void LateUpdate() override;
};

}  // namespace content
