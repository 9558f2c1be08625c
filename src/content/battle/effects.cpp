#include "content/battle/effects.h"

#include <algorithm>

#include "battle/projectiles/bullet_arrow1.h"
#include "battle/projectiles/bullet_stone.h"
#include "battle/skills/character_attack_damage_range_controller.h"
#include "battle/template_paths.h"
#include "content/battle/stage.h"
#include "content/battle/unit_looks.h"
#include "host/skeleton.h"

namespace content {
namespace {

using host::Object;

constexpr std::string_view kEffects[] = {
    "关羽", "张飞", "赵云",   "诸葛亮", "黄月英", "刘备",   "曹操",     "郭嘉",     "甄洛", "孙权",
    "孙策", "周瑜", "孙尚香", "吕布",   "貂蝉",   "王昭君", "BOSS张角", "BOSS董卓", "复位", "升级"};

constexpr host::Vec2 kArrowSize{40, 12};

// An arrow that has lost its target or its shooter halts, and must not be seen hanging in the air.
class ArrowLook final : public host::Visual {
 public:
  explicit ArrowLook(const Bullet_Arrow1& arrow) : arrow_(arrow) {}

  void Style(host::Look& look) const override {
    look.visible = look.visible && arrow_.Target && arrow_.owner;
  }

 private:
  const Bullet_Arrow1& arrow_;
};

// Shows what lay in the catapult's cup. The flight begins well above the machine and ends on the
// ground, so the picture is shifted to leave from the cup and to strike at the height of a chest.
class StoneLook final : public host::Visual {
 public:
  explicit StoneLook(const Bullet_Stone& stone) : stone_(stone) {}

  void Style(host::Look& look) const override {
    constexpr float kDownToCup = 60;
    constexpr float kUpToChest = -10;
    look.nudge.y += host::Lerp(kDownToCup, kUpToChest, stone_.Beiser);
  }

  void Draw(host::Painter& painter) const override {
    static const host::Sprite kStone = "Art/Units/Gear/stone";
    static const host::Sprite kBomb = "Art/Units/Gear/bomb";
    const bool is_bomb = stone_.thrower == "西凉_投石兵";
    painter.Draw(is_bomb ? kBomb : kStone,
                 {.box = host::Box::Around({0, 0}, host::Vec2(is_bomb ? 24 : 20))});
  }

 private:
  const Bullet_Stone& stone_;
};

// Skills play on the ground behind every figure, after the tiles: a dragon or a ring of fire over
// a crowd would hide the faces by which the heroes are known. A merge or a reset is shown while
// the army is prepared, and stands in front.
void BuildEffect(Object& root) {
  constexpr std::string_view kInFront[] = {"复位", "升级"};
  root.Add<host::SortingGroup>(host::SortingLayer::Ground).sorting_order = 1;
  root.Add<InsideTheField>();
  root.Add<CharacterAttackDamageRangeController>();
  for (const std::string_view name : kEffects) {
    Object& effect = AddUpright(root, host::Format("Skill_{}", name), kFeet);
    auto& look = effect.Add<host::Effect>(host::Format("Skeletons/Effects/{}", name),
                                          host::Effect::Mode::Once);
    if (std::ranges::find(kInFront, name) != std::end(kInFront)) {
      look.sorting_layer = host::SortingLayer::Effects;
    }
    effect.SetActive(false);
  }
}

// It lies flat, at the height of a bow, and so turns with the arrow.
void AddArrowPicture(Object& root, host::Sprite sprite) {
  root.Add<host::SortingGroup>(host::SortingLayer::Effects);
  root.Add<InsideTheField>();
  Object& picture = AddSheet(root, "Modle");
  picture.local_position.y = 0.3f;
  picture.local_euler.x = 90;
  ShowPicture(picture, std::move(sprite), kArrowSize);
}

host::Builder Arrow(const char* sprite, float speed) {
  return [sprite, speed](Object& root) {
    AddArrowPicture(root, sprite);
    auto& arrow = root.Add<Bullet_Arrow1>();
    arrow.Speed = speed;
    arrow.Exist_Time = 11 / speed;  // Long enough to cross the board.
    root.Add<ArrowLook>(arrow);
  };
}

void BuildStone(Object& root) {
  root.Add<host::SortingGroup>(host::SortingLayer::Effects);
  root.Add<InsideTheField>();
  auto& stone = root.Add<Bullet_Stone>();
  stone.Modle = &AddSheet(root, "Modle");
  stone.Modle->Add<StoneLook>(stone);
}

void BuildWeapon(Object& root) {
  AddArrowPicture(root, "Art/World/arrow");
  root.Add<Bullet_Arrow>();
}

}  // namespace

void AddEffects(host::Library& library) {
  library.AddTemplate(template_path::kEffect, BuildEffect);
  library.AddTemplate(template_path::kArrow, Arrow("Art/World/arrow", 9));
  library.AddTemplate(template_path::kVolleyArrow, Arrow("Art/World/arrow_fire", 11));
  library.AddTemplate(template_path::kStone, BuildStone);
  library.AddTemplate(template_path::kWeapon, BuildWeapon);
}

}  // namespace content
