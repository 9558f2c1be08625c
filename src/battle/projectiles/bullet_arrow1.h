// A homing arrow. It halts when its target or its shooter is gone, and expires by itself.
#pragma once

#include "host/callback.h"
#include "host/object.h"

class CharacterData;

class Bullet_Arrow1 final : public host::Component {
 public:
  using HitCallback = host::Callback<CharacterData&>;

  float Speed = 0;  // Cells a second.
  host::Handle<host::Object> Target;
  float Exist_Time = 0;
  float damage = 0;
  HitCallback Attack_action;  // Runs just before the damage.
  host::Handle<CharacterData> owner;

  // Without a target the arrow never moves.
  void Inite_Arrow(host::Object* target, float damage_value, CharacterData& shooter,
                   HitCallback action = {});

  void Update() override;

 private:
  void Home();

  float _curExistTime = 0;
};

// Marks an arrow that is only a picture.
class Bullet_Arrow final : public host::Component {};
