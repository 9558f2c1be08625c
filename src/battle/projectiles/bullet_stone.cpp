/*
 * Throws a stone along a quadratic curve: Inite_Bullet fixes the start, the height and the damage,
 * and then starts Fly, which follows the target frame by frame. Damage falls due only when the
 * curve is finished and the target still exists; the sound and the stone's end come regardless.
 */
#include "battle/projectiles/bullet_stone.h"

#include "battle/bezier_curve_system.h"
#include "battle/tilt.h"
#include "battle/units/character_data.h"
#include "core/audio_manager.h"
#include "host/scene.h"
#include "host/time.h"

namespace {

constexpr host::Vec3 kReleaseOffset{0, 1, 1};
constexpr float kHeightForEachCell = 0.8f;
constexpr float kFallBegins = 0.6f;
constexpr float kFallRate = 1.5f;
constexpr float kSpinForEachFrame = 2;

}  // namespace

void Bullet_Stone::Start() { m_Camera = &host::Camera::Main().object(); }

void Bullet_Stone::Inite_Bullet(host::Object& target_point, float speed, float attack_value) {
  Target_object = &target_point;
  Start_point = object().position() + kReleaseOffset;
  // Fixed at launch: from 5 cells away the curve's middle point stands 4 above the target.
  Top_Value = kHeightForEachCell * host::Distance(Start_point, target_point.position());
  Speed = speed;
  damage = attack_value;
  Beiser = 0;
  host::StartRoutine(*this, Fly());
}

// Needs the camera that Start stores.
void Bullet_Stone::RotationObject(host::Object& objTransform) const {
  TiltToCamera(objTransform, *m_Camera);
}

host::Routine Bullet_Stone::Fly() {
  while (Beiser <= 1) {
    Aim();
    object().SetPosition(
        BezierCurveSystem::QuadraticPoint(Start_point, End_point, Midle_point, Beiser));
    if (Modle) Modle->local_euler.z += kSpinForEachFrame;
    co_await host::NextFrame();
    // The first 0.6 of the curve takes 0.6 seconds and the remaining 0.4 runs at 1.5 times the
    // rate, so a flight lasts about 0.87 seconds.
    Beiser += host::time::Delta() * (Beiser < kFallBegins ? 1 : kFallRate);
  }

  if (Target_object) Target_object->Get<CharacterData>().HitDamageCalcukate(damage);
  AudioManager::Instance()->Play_Random_Audio("单位", "落石");
  host::Destroy(object());
}

void Bullet_Stone::Aim() {
  // Without a target the last end and middle points stay, and the stone finishes its fall where
  // the target last stood.
  if (!Target_object) return;

  End_point = Target_object->position();
  Midle_point = End_point + host::Vec3(0, Top_Value, 0);
}
