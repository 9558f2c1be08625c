/*
 * Keeps three kinds of entries per side: attack points, axis movers and the movers that fight. A
 * pass prunes destroyed points and axis movers, applies the queued changes of side, then has each
 * fighting mover pick a target and step. Passes run on every update during a fight, and also
 * whenever an axis mover is unregistered. Lists hold handles, so a destroyed unit leaves a null
 * entry that each walk has to skip until it is pruned.
 */
#include "battle/movement/attack_point_unified_manager.h"

#include <algorithm>

#include "battle/flow/game_play_manager.h"
#include "battle/movement/character_move_action.h"
#include "battle/movement/character_movement.h"
#include "battle/units/character_data.h"
#include "host/log.h"

namespace {

template <class T>
void AddOnce(std::vector<host::Handle<T>>& list, T* entry) {
  if (std::ranges::find(list, entry, &host::Handle<T>::get) == list.end()) list.emplace_back(entry);
}

template <class T>
void RemoveFirst(std::vector<host::Handle<T>>& list, const T* entry) {
  const auto found = std::ranges::find(list, entry, &host::Handle<T>::get);
  if (found != list.end()) list.erase(found);
}

template <class T>
void RemoveDestroyed(std::vector<host::Handle<T>>& list) {
  std::erase_if(list, [](const host::Handle<T>& entry) { return !entry; });
}

void MoveAll(AttackPointUnifiedManager::Movers& queue, AttackPointUnifiedManager::Movers& list) {
  list.insert(list.end(), queue.begin(), queue.end());
  queue.clear();
}

// Each neighbour nearer than 1 adds a push of length 1, however near it is. With the point at the
// origin and neighbours at x 0.5 and z 0.5, the sum is (-1, 0, -1). The mover adds this to a unit
// vector toward its target, so a single neighbour straight ahead cancels the approach.
host::Vec3 Separation(const AttackPointUnifiedManager::Movers& side, host::Vec3 point) {
  constexpr float kPersonalSpace = 1;
  host::Vec3 sum(0);
  for (const auto& mover : side) {
    if (!mover || mover->Owner->IsDie) continue;
    // Whoever stands on the point itself, as the asking unit does, has no direction and adds none.
    const host::Vec3 other = mover->object().position();
    if (host::Distance(point, other) < kPersonalSpace) sum += host::Normalized(point - other);
  }
  return sum;
}

}  // namespace

void AttackPointUnifiedManager::Update() {
  if (IsFighting()) AssignAttackPointsToCharacters();
}

// Returns a fresh vector, so the caller can loop over it while the side's list changes.
std::vector<CharacterData*> AttackPointUnifiedManager::UnitsOf(bool enemySide) const {
  std::vector<CharacterData*> units;
  for (const auto& mover : Side(enemySide)) {
    if (mover) units.push_back(mover->Owner);
  }
  return units;
}

// Writes to the side list at once, not through a queue. Calling it from inside a pass could
// invalidate the loop that walks the list.
void AttackPointUnifiedManager::RegisterCharacterMove_action(Character_Move_action* character,
                                                             bool isHero) {
  if (!character) return;

  if (isHero) host::log::Info("{}", character->object().name);
  AddOnce(isHero ? characterMovemaction_Hero : characterMovemaction_Enemy, character);
}

void AttackPointUnifiedManager::UnregisterCharacterMove_action(Character_Move_action* character) {
  characterMovemaction_Remove.emplace_back(character);
}

// Neither this nor MoveAll looks for duplicates. A unit that changes side must also be queued with
// UnregisterCharacterMove_action, or it stands in both lists.
void AttackPointUnifiedManager::Insert_CharacterMove_action(Character_Move_action* character,
                                                            bool is_Hero) {
  (is_Hero ? characterMovemaction_hero_ADD : characterMovemaction_enemy_ADD)
      .emplace_back(character);
}

void AttackPointUnifiedManager::Clear_Move_list() {
  host::log::Info("clear_move");
  characterMovemaction_enemy_ADD.clear();
  characterMovemaction_hero_ADD.clear();
  characterMovemaction_Remove.clear();
  // Enemies go whether alive or not, so those of the next wave must register after this call.
  // Living heroes keep their entries.
  characterMovemaction_Enemy.clear();
  RemoveDestroyed(characterMovemaction_Hero);
}

void AttackPointUnifiedManager::Rest_Target_Object(const CharacterData& character,
                                                   bool target_is_enemy) const {
  // Reaches only units already in the side's list, not those still waiting in an ADD queue.
  for (CharacterData* unit : UnitsOf(target_is_enemy)) {
    if (unit->CurrentAttackObject == &character) unit->CurrentAttackObject = nullptr;
  }
}

host::Vec3 AttackPointUnifiedManager::Find_Arround_Enemy(host::Vec3 point) {
  return Separation(Instance()->characterMovemaction_Enemy, point);
}

host::Vec3 AttackPointUnifiedManager::Find_Arround_Hero(host::Vec3 point) {
  return Separation(Instance()->characterMovemaction_Hero, point);
}

void AttackPointUnifiedManager::AssignAttackPointsToCharacters() {
  UnregisterAttackPoint(nullptr);
  for (AxisMovers* list :
       {&characterMovements, &characterMovements_Hero, &characterMovements_Enemy}) {
    RemoveDestroyed(*list);
  }
  for (const auto& point : attackPoints) point->isOccupied = false;
  AssignAttackPoints();
}

void AttackPointUnifiedManager::AssignAttackPoints() {
  // Removals come before additions. Each one clears the unit from both sides, so in the other
  // order a charmed unit would lose the entry it had just gained.
  for (const auto& mover : characterMovemaction_Remove) {
    RemoveFirst(characterMovemaction_Hero, mover.get());
    RemoveFirst(characterMovemaction_Enemy, mover.get());
  }
  characterMovemaction_Remove.clear();
  MoveAll(characterMovemaction_enemy_ADD, characterMovemaction_Enemy);
  MoveAll(characterMovemaction_hero_ADD, characterMovemaction_Hero);

  // Enemies step first, so heroes choose their targets from where the enemies now stand. Enemies
  // destroyed during the fight stay here as null entries, hence the check.
  for (const Movers* side : {&characterMovemaction_Enemy, &characterMovemaction_Hero}) {
    for (const auto& mover : *side) {
      if (mover) mover->Find_Near_Enemy();
    }
  }
}

void AttackPointUnifiedManager::RegisterAttackPoint(host::Object* point, bool isHero) {
  if (!point) return;

  // The side list shares this entry with attackPoints, so resetting isOccupied through
  // attackPoints reaches both.
  attackPoints.push_back(std::make_shared<AttackPointData>(AttackPointData{point}));
  (isHero ? attackPoints_Hero : attackPoints_Enemy).push_back(attackPoints.back());
}

// A destroyed point reads as null, so null drops all of those.
void AttackPointUnifiedManager::UnregisterAttackPoint(const host::Object* point) {
  for (Points* list : {&attackPoints, &attackPoints_Hero, &attackPoints_Enemy}) {
    std::erase_if(*list, [point](const auto& entry) { return entry->point == point; });
  }
}

void AttackPointUnifiedManager::RegisterCharacterMovement(CharacterMovement* character,
                                                          bool isHero) {
  if (!character) return;

  AddOnce(characterMovements, character);
  AddOnce(isHero ? characterMovements_Hero : characterMovements_Enemy, character);
}

void AttackPointUnifiedManager::UnregisterCharacterMovement(const CharacterMovement* character) {
  for (AxisMovers* list :
       {&characterMovements, &characterMovements_Hero, &characterMovements_Enemy}) {
    RemoveFirst(*list, character);
  }
  // The pass also prunes the axis lists, which ResetMove relies on: it dereferences every handle
  // without a check.
  AssignAttackPointsToCharacters();
  if (!IsFighting()) return;

  // The loss of one unit sets all remaining axis movers going again, even those that had arrived.
  ResetMove(characterMovements_Hero);
  ResetMove(characterMovements_Enemy);
}

void AttackPointUnifiedManager::ResetMove(const AxisMovers& movements) {
  for (const auto& movement : movements) movement->ActivateMovement();
}
