// A unit's mover: it picks the nearest opponent and walks straight toward it.
#pragma once

#include "host/object.h"

class CharacterData;

class Character_Move_action final : public host::Component {
 public:
  bool is_enemy = false;  // The side it is on now; a charm flips it.
  bool is_move = false;
  float Speed = 1;  // Cells a second. No card value, status or prop changes it.
  CharacterData* Owner = nullptr;
  host::Vec3 move_direct{0};  // Of the last step: unit length, or zero.
  host::Vec3 Target_point{0};
  float Attack_Range = 1;

  void Start() override;

  // While walking: targets the nearest opponent and takes one step.
  void Find_Near_Enemy();
  // For a unit that fights from where it stands: only targets.
  void Find_Far_Enemy();

  void Start_Move() { is_move = true; }
  void Stop_Move();

  static void Clear_Target_object(const CharacterData& target, bool is_enemy);

 private:
  void Move_Action();
};
