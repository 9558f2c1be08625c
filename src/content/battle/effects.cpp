#include "content/battle/effects.h"

#include "battle/projectiles/bullet_arrow1.h"
#include "battle/projectiles/bullet_stone.h"
#include "battle/skills/character_attack_damage_range_controller.h"
#include "battle/template_paths.h"
#include "content/battle/stage.h"
#include "host/skeleton.h"

namespace content {
namespace {

using host::Object;

constexpr std::string_view kEffects[] = {
    "关羽", "张飞", "赵云",   "诸葛亮", "黄月英", "刘备",   "曹操",     "郭嘉",     "甄洛", "孙权",
    "孙策", "周瑜", "孙尚香", "吕布",   "貂蝉",   "王昭君", "BOSS张角", "BOSS董卓", "复位", "升级"};

constexpr host::Vec2 kArrowSize{40, 12};

void BuildEffect(Object& root) {
  root.Add<host::SortingGroup>(host::SortingLayer::Effects);
  root.Add<CharacterAttackDamageRangeController>();
  for (const std::string_view name : kEffects) {
    Object& effect = AddUpright(root, host::Format("Skill_{}", name), kFeet);
    effect.Add<host::Effect>(host::Format("Skeletons/Effects/{}", name), host::Effect::Mode::Once);
    effect.SetActive(false);
  }
}

// It lies flat, at the height of a bow, and so turns with the arrow.
void AddArrowPicture(Object& root, host::Sprite sprite) {
  root.Add<host::SortingGroup>(host::SortingLayer::Effects);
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
    // Long enough to cross the board; one that has lost its target hangs no longer than this.
    arrow.Exist_Time = 11 / speed;
  };
}

void BuildStone(Object& root) {
  root.Add<host::SortingGroup>(host::SortingLayer::Effects);
  Object& picture = AddSheet(root, "Modle", kFeet);
  ShowPicture(picture, "Art/World/stone", {22, 22});
  root.Add<Bullet_Stone>().Modle = &picture;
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
