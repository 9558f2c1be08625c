// A catapult's stone. It arcs onto its target in the same time, whatever the distance.
#pragma once

#include <string>

#include "host/object.h"
#include "host/routine.h"

class Bullet_Stone final : public host::Component {
 public:
  host::Vec3 Start_point{0};
  host::Vec3 Midle_point{0};
  host::Vec3 End_point{0};
  float Top_Value = 0;  // How high above the target the curve's middle point stands.
  float Beiser = 0;     // How far along the curve the stone is.
  float Speed = 0;
  float damage = 0;
  host::Handle<host::Object> Target_object;
  host::Object* Modle = nullptr;  // The picture, which spins.
  std::string thrower;            // The card, which decides the picture.

  void Start() override;
  void Inite_Bullet(host::Object& target_point, float speed, float attack_value);
  void RotationObject(host::Object& objTransform) const;

 private:
  host::Routine Fly();
  void Aim();

  host::Handle<host::Object> m_Camera;
};
