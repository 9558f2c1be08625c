// The combatant registry: who is on which side. In a fight it lets every walking unit take a step.
#pragma once

#include <memory>
#include <vector>

#include "framework/singleton.h"

class Character_Move_action;
class CharacterData;
class CharacterMovement;

struct AttackPointData {
  host::Handle<host::Object> point;
  bool isOccupied = false;
};

class AttackPointUnifiedManager final : public host::Component,
                                        public WithInstance<AttackPointUnifiedManager> {
 public:
  using Points = std::vector<std::shared_ptr<AttackPointData>>;
  using AxisMovers = std::vector<host::Handle<CharacterMovement>>;
  using Movers = std::vector<host::Handle<Character_Move_action>>;

  Points attackPoints;
  AxisMovers characterMovements;
  Points attackPoints_Hero;
  AxisMovers characterMovements_Hero;
  Movers characterMovemaction_Hero;
  Points attackPoints_Enemy;
  AxisMovers characterMovements_Enemy;
  Movers characterMovemaction_Enemy;

  // Changes of side wait here for the next pass, so a side list never changes while it is walked.
  Movers characterMovemaction_Remove;
  Movers characterMovemaction_hero_ADD;
  Movers characterMovemaction_enemy_ADD;

  float updateInterval = 0.05f;
  float timer = 0;

  void Awake() override { ClaimInstance(*this); }
  void Update() override;

  // A side's list may hold dead and destroyed units.
  const Movers& Side(bool enemySide) const {
    return enemySide ? characterMovemaction_Enemy : characterMovemaction_Hero;
  }
  // The units of a side that still exist, dead or alive, in list order.
  std::vector<CharacterData*> UnitsOf(bool enemySide) const;

  void RegisterCharacterMove_action(Character_Move_action* character, bool isHero);
  void UnregisterCharacterMove_action(Character_Move_action* character);
  void Insert_CharacterMove_action(Character_Move_action* character, bool is_Hero);
  // Drops the enemy side, the queues and the destroyed heroes.
  void Clear_Move_list();

  // Every unit of one side that targets `character` forgets it.
  void Rest_Target_Object(const CharacterData& character, bool target_is_enemy) const;

  // The sum of the pushes away from each living unit of that side that is close to `point`.
  static host::Vec3 Find_Arround_Enemy(host::Vec3 point);
  static host::Vec3 Find_Arround_Hero(host::Vec3 point);

  // One pass: prunes, applies the queues, then steps the enemies and after them the heroes.
  void AssignAttackPointsToCharacters();

  void RegisterAttackPoint(host::Object* point, bool isHero);
  void UnregisterAttackPoint(const host::Object* point);
  void RegisterCharacterMovement(CharacterMovement* character, bool isHero);
  void UnregisterCharacterMovement(const CharacterMovement* character);

 private:
  void AssignAttackPoints();
  static void ResetMove(const AxisMovers& movements);
};
