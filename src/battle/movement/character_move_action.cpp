#include "battle/movement/character_move_action.h"

#include <limits>

#include "battle/movement/attack_point_unified_manager.h"
#include "battle/rules.h"
#include "battle/units/character_data.h"
#include "host/log.h"
#include "host/time.h"

namespace {

// The nearest living opponent on the field; of equally near ones, the first in its list.
// `consider` is asked about each one that is nearer than the best so far.
template <class Consider>
CharacterData* NearestOpponent(const Character_Move_action& searcher, Consider consider) {
  const host::Vec3 position = searcher.object().position();
  CharacterData* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::infinity();

  for (const auto& mover : AttackPointUnifiedManager::Instance()->Side(!searcher.is_enemy)) {
    // While its change of side is still queued, the searcher stands in this list itself.
    if (!mover || mover == &searcher || mover->Owner->IsDie || IsOnBench(mover->object())) continue;

    const float distance = host::Distance(position, mover->object().position());
    if (distance >= nearestDistance || !consider(*mover->Owner)) continue;
    nearest = mover->Owner;
    nearestDistance = distance;
  }
  return nearest;
}

// A step that leaves the field is dropped. One that brings a pushed unit back toward it is taken.
float WithinBounds(float position, float step) {
  const bool leaves = step > 0 ? position + step > kFieldMax : position + step < kFieldMin;
  return leaves ? 0 : step;
}

}  // namespace

void Character_Move_action::Start() {
  AttackPointUnifiedManager::Instance()->RegisterCharacterMove_action(this, !is_enemy);
}

void Character_Move_action::Find_Near_Enemy() {
  if (!is_move) return;

  host::log::Info("find_targert");
  // Enemies turn to a stealthed hero only when no other is left.
  CharacterData* target = nullptr;
  if (is_enemy) target = NearestOpponent(*this, [](const auto& hero) { return !hero.Is_隐匿; });
  if (!target) target = NearestOpponent(*this, [](const auto&) { return true; });

  if (target) host::log::Info("{}", target->object().name);
  Owner->CurrentAttackObject = target;
  Target_point = target ? target->position() : Owner->position();
  Move_Action();
}

void Character_Move_action::Find_Far_Enemy() {
  CharacterData* target = NearestOpponent(*this, [this](const CharacterData& candidate) {
    if (!is_enemy) host::log::Info("{}", candidate.object().name);
    return true;
  });
  if (target) Owner->CurrentAttackObject = target;
}

void Character_Move_action::Stop_Move() {
  host::log::Info("stop_move");
  is_move = false;
}

void Character_Move_action::Clear_Target_object(const CharacterData& target, bool is_enemy) {
  AttackPointUnifiedManager::Instance()->Rest_Target_Object(target, is_enemy);
}

void Character_Move_action::Move_Action() {
  const host::Vec3 position = object().position();
  const host::Vec3 separation = is_enemy ? AttackPointUnifiedManager::Find_Arround_Enemy(position)
                                         : AttackPointUnifiedManager::Find_Arround_Hero(position);
  move_direct = host::Normalized(host::Normalized(Target_point - position) + separation);
  Owner->Filp(Target_point.x - position.x);

  host::Vec3 step = move_direct * host::time::Delta() * Speed;
  step.x = WithinBounds(position.x, step.x);
  step.z = WithinBounds(position.z, step.z);
  object().SetPosition(position + object().rotation() * step);

  if (host::Distance(object().position(), Target_point) < Attack_Range) Stop_Move();
}
