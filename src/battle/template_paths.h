// The paths of the object templates that the battle copies.
#pragma once

namespace template_path {

inline constexpr char kHero[] = "Prefabs/Character/Hero/Hero";
inline constexpr char kEnemy[] = "Prefabs/Character/Enemy/Enemy";
inline constexpr char kWeapon[] = "Prefabs/Character/Weapon";
inline constexpr char kEffect[] = "Prefabs/Character/CharacterAttackDamageRange";
inline constexpr char kTile[] = "Prefabs/Placement/RandomResources";
inline constexpr char kArrow[] = "Prefabs/Bullet/Arrow_Bullet";
inline constexpr char kVolleyArrow[] = "Prefabs/Bullet/Arrow_Bullet_太史慈";
inline constexpr char kStone[] = "Prefabs/Bullet/Stone_Bullet";

}  // namespace template_path
