/*
 * Registers two templates, hero and enemy, that share one builder and differ by a single flag. The
 * builder puts the unit's data on the root first, because the components and visible parts added
 * after it are handed a reference or pointer to that data. Figures, badges, props and auras then
 * hang below the root as child objects. Both kinds get figures, badges and attack points, while
 * props and auras go to heroes alone. Alternative looks start inactive, so a fresh unit shows just
 * its first figure.
 */
#include "content/battle/units.h"

#include "battle/movement/attack_point_controller.h"
#include "battle/movement/character_move_action.h"
#include "battle/movement/character_movement.h"
#include "battle/movement/character_raycast_detection.h"
#include "battle/rules.h"
#include "battle/skills/character_attack.h"
#include "battle/skills/character_skill.h"
#include "battle/states/character_controller.h"
#include "battle/template_paths.h"
#include "battle/units/character_spine.h"
#include "battle/units/props.h"
#include "content/battle/stage.h"
#include "content/battle/unit_looks.h"
#include "content/ui_kit.h"

namespace content {
namespace {

using host::Object;

// Five soldiers must fit one cell and leave a gap to the next squad.
constexpr float kSoldierScale = 0.07f;
constexpr float kMachineScale = 0.09f;
constexpr int kBeforeTheFigures = 10;
constexpr float kSkillRange = 0.5f;

// Each figure gets a skeleton with no asset named here. The offset is relative to the model, so
// moving the model carries the whole squad along.
Object& AddFigure(Object& model, std::string name, host::Vec2 offset, float scale = kSoldierScale) {
  Object& figure = AddUpright(model, std::move(name), offset);
  figure.local_scale = host::Vec3(scale);
  figure.Add<host::Skeleton>();
  return figure;
}

// Leaves a pointer to the model in the unit's data. Of the figures, "SkeletonAnimation" alone
// stays active; the squad and the machine are built but switched off.
void AddModel(Object& root, CharacterData& unit) {
  Object& model = root.AddChild("Modle");
  model.local_position = OnGround(kFeet);
  model.Add<FigureLook>(unit);
  unit.Modle = &model;

  AddFigure(model, "SkeletonAnimation", {0, 0});
  // Paths and places are read with the same index, so kSquadPlaces needs at least as many entries
  // as kSquadSkeletonPaths.
  for (std::size_t i = 0; i < std::size(kSquadSkeletonPaths); ++i) {
    const std::string_view path = kSquadSkeletonPaths[i];
    // The object is named by what follows the first slash, so "a/b" gives "b". Without a slash,
    // find returns npos, adding 1 wraps to 0, and the whole path becomes the name.
    AddFigure(model, std::string(path.substr(path.find('/') + 1)), kSquadPlaces[i])
        .SetActive(false);
  }

  Object& machine = AddFigure(model, "SkeletonAnimation_Ce", {kCrewOffset, 0}, kMachineScale);
  machine.Add<MachineLook>(unit);
  machine.SetActive(false);
}

Object& AddAt(Object& parent, std::string name, float x, float y = 0) {
  Object& child = parent.AddChild(std::move(name));
  child.local_position = {x, y, 0};
  return child;
}

void AddBadges(Object& root, const CharacterData& unit) {
  Object& canvas = AddSheet(root, "Canvas", kFeet);
  canvas.Add<Overhead>(unit);
  canvas.Add<StatusIcons>(unit);

  // The badges are laid out as drawn, with y down; a sheet's children stand as in the world.
  const auto add_badge = [&canvas](const char* name, const Badge& badge) -> Object& {
    // Negating y turns the drawn layout into world directions: a badge whose middle is drawn at y
    // 12 goes to local y -12.
    return AddAt(canvas, name, badge.middle.x, -badge.middle.y);
  };
  ShowPicture(add_badge("HealthFrame", kHealthFrame), "Art/World/bar_frame", kHealthFrame.size);
  ShowPicture(add_badge("HealthImage", kHealthFill),
              unit.IsEnemy ? "Art/World/bar_enemy" : "Art/World/bar_hero", kHealthFill.size);

  Object& badge = add_badge("Level", kLevelBadge).AddChild("Sart");
  ShowPicture(badge, "Art/World/level_badge", kLevelBadge.size);
  Object& level = badge.AddChild("Text");
  // The label takes over the picture's size, so this has to follow the ShowPicture call that is
  // given that size.
  level.size = badge.size;
  level.Add<host::Label>("", host::TextStyle{.size = 14, .color = kit::kInk, .bold = true});
}

// In the hands, and over the figures while the army is prepared.
void AddProps(Object& root, CharacterData& unit) {
  Object& rack = AddSheet(root, "Props", kFeet);
  rack.Add<host::SortingGroup>(host::SortingLayer::Badges);
  rack.Add<RecedesInFight>();
  rack.Add<PropRack>();
  for (const Prop& prop : kProps) {
    Object& picture = rack.AddChild(std::string(prop.name));
    ShowPicture(picture, host::Format("Art/Props/{}_carried", prop.name), {24, 24});
    picture.SetActive(false);
    // The table entry holds a pointer to a member of CharacterData, and the picture's address goes
    // into that field. Each prop therefore needs a field of its own; two entries sharing one would
    // leave just the later picture.
    unit.*prop.picture = &picture;
  }
}

// One looping aura for each of the four commanders, on the ground layer and inactive. The
// commander's name forms both the object's name and the effect's path, so the two change together.
void AddAuras(Object& root) {
  Object& auras = root.AddChild("Skill");
  for (const std::string_view commander : {"刘备", "孙权", "曹操", "袁绍"}) {
    Object& aura = AddUpright(auras, host::Format("Skill_{}", commander), kFeet);
    aura.Add<host::Effect>(host::Format("Skeletons/Effects/aura_{}", commander),
                           host::Effect::Mode::Loop)
        .sorting_layer = host::SortingLayer::Ground;
    aura.SetActive(false);
  }
}

void AddAttackPoints(Object& root, bool is_enemy) {
  // Front and back mirror with the side: a hero's Front_1 is at x 1 and Back_4 at -1, an enemy's
  // the other way round. The z points are the same for both.
  const float forward = is_enemy ? -1 : 1;
  Object& points = root.AddChild("AttackPoint");
  points.AddChild("Front_1").local_position = {forward, 0, 0};
  points.AddChild("Down_2").local_position = {0, 0, -1};
  points.AddChild("Up_3").local_position = {0, 0, 1};
  points.AddChild("Back_4").local_position = {-forward, 0, 0};
  root.Add<AttackPointController>().isEnemy = is_enemy;
  root.Add<CharacterMovement>().isEnemy = is_enemy;
  root.Add<CharacterRaycastDetection>();
}

void BuildUnit(Object& root, bool is_enemy) {
  root.SetTag(is_enemy ? kEnemyTag : kHeroTag);
  root.layer = is_enemy ? kEnemyLayer : kHeroLayer;
  root.Add<host::SortingGroup>(host::SortingLayer::Figures);
  AddHitArea(root, kUnitHeight);

  auto& unit = root.Add<CharacterData>();
  root.Add<InTheHand>(unit);
  root.Add<InsideTheField>(&unit);
  root.Add<InTheCrowd>(unit);
  // Has to be set before AddBadges runs, which reads it to pick the enemy or the hero health bar.
  unit.IsEnemy = is_enemy;
  unit.Tile_layer = host::MaskOf(kTileLayer);
  unit.Skill_Range_precent = kSkillRange;

  auto& mover = root.Add<Character_Move_action>();
  // The mover keeps a plain pointer to the data on this same root, so the two must live and go
  // together.
  mover.Owner = &unit;
  mover.is_enemy = is_enemy;

  root.Add<CharacterSpine>();
  root.Add<CharacterAttack>();
  root.Add<CharacterSkill>();
  root.Add<CharacterController>();
  AddAttackPoints(root, is_enemy);

  AddModel(root, unit);
  AddSheet(root, "Statuses", kFeet).Add<StatusParticles>(unit).sorting_order = kBeforeTheFigures;
  AddBadges(root, unit);
  if (is_enemy) return;

  AddProps(root, unit);
  AddAuras(root);
}

}  // namespace

void AddUnits(host::Library& library) {
  library.AddTemplate(template_path::kHero, [](Object& root) { BuildUnit(root, false); });
  library.AddTemplate(template_path::kEnemy, [](Object& root) { BuildUnit(root, true); });
}

}  // namespace content
