/*
 * Steers an arrow at its target's present position in every frame, as long as both target and
 * shooter exist. Its age grows in either case, so an arrow that has lost one of them still
 * expires. On arrival the callback runs first, then the damage, and then the arrow is destroyed.
 */
#include "battle/projectiles/bullet_arrow1.h"

#include <cmath>

#include "battle/units/character_data.h"
#include "host/scene.h"
#include "host/time.h"

void Bullet_Arrow1::Inite_Arrow(host::Object* target, float damage_value, CharacterData& shooter,
                                HitCallback action) {
  // Leaves the owner unset as well, so Update does nothing but age the arrow.
  if (!target) return;

  owner = &shooter;
  damage = damage_value;
  Target = target;
  Attack_action = std::move(action);
}

void Bullet_Arrow1::Update() {
  if (Target && owner) Home();

  _curExistTime += host::time::Delta();
  if (_curExistTime >= Exist_Time) host::Destroy(object());
}

void Bullet_Arrow1::Home() {
  constexpr float kHitDistance = 0.1f;
  const host::Vec3 position = object().position();
  const host::Vec3 way = host::Normalized(Target->position() - position);
  // At speed 5 and a frame of 0.02 seconds the step is 0.1, so the arrow strikes from any distance
  // below 0.2.
  const float step = Speed * host::time::Delta();

  // The picture points along the arrow's own x axis.
  object().local_euler = {0, host::Heading(way.x, -way.z),
                          host::Heading(std::hypot(way.x, way.z), way.y)};
  object().SetPosition(position + way * step);

  // Measured from before the step, so that a long step cannot jump over the target.
  if (host::Distance(position, Target->position()) - step >= kHitDistance) return;

  auto& struck = Target->Get<CharacterData>();
  Attack_action(struck);
  struck.HitDamageCalcukate(damage);
  host::Destroy(object());
}
