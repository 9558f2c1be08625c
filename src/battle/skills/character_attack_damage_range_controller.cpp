/*
 * Runs a short-lived effect object that destroys itself when its time is up or when
 * ChangeToReadyState arrives. ShowEffect copies the template, and InitializeData then sets the
 * copy's lifetime, place and parent and switches on the named child. Awake must have run before
 * SetBulletData, which writes through _sortingGroup.
 */
#include "battle/skills/character_attack_damage_range_controller.h"

#include "battle/template_paths.h"
#include "battle/tilt.h"
#include "core/messages.h"
#include "core/resource_manager.h"
#include "framework/event_manager.h"
#include "host/camera.h"
#include "host/time.h"

void CharacterAttackDamageRangeController::Awake() {
  _sortingGroup = &object().Get<host::SortingGroup>();
}

void CharacterAttackDamageRangeController::Start() {
  RegisterEvent();
  m_Camera = &host::Camera::Main().object();
}

void CharacterAttackDamageRangeController::Update() {
  _time += host::time::Delta();
  // Until InitializeData is called, the limit is the default of 10 seconds.
  if (_time >= _destroyTime) host::Destroy(object());
}

void CharacterAttackDamageRangeController::RegisterEvent() {
  EventManager::Instance()->AddListener<VeskEGamePlay::ChangeToReadyState>(this);
}

void CharacterAttackDamageRangeController::OnHandleEventMessage(const IEventMessage& message) {
  if (message.Is<VeskEGamePlay::ChangeToReadyState>()) host::Destroy(object());
}

void CharacterAttackDamageRangeController::InitializeData(std::string_view name, float time,
                                                          host::Vec3 spawnpos,
                                                          host::Object* panterTransform) {
  // The elapsed time is not reset. A call with 5 on an object that is 2 seconds old leaves it 3
  // more seconds.
  _destroyTime = time;
  object().SetPosition(spawnpos);
  object().SetParent(panterTransform);
  Show(name);
}

void CharacterAttackDamageRangeController::Show(std::string_view name) const {
  // Children already switched on stay on, so calls with different names show several at once. A
  // name without a child is passed over.
  if (host::Object* child = object().Find(host::Format("Skill_{}", name))) child->SetActive(true);
}

void CharacterAttackDamageRangeController::SetBulletData(
    int row, float attack, float speed, CardType_Role bulletType,
    AttackDamageRangeType attackDamageRangeType, host::SortingLayer sortingLayer,
    int sortingOrder) {
  _row = row;
  _attack = attack;
  _moveSpeed = speed;
  _bulletType = bulletType;
  _attackDamageRangeType = attackDamageRangeType;
  _sortingGroup->sorting_layer = sortingLayer;
  // One step above the order passed in: 4 becomes 5.
  _sortingGroup->sorting_order = sortingOrder + 1;
}

void CharacterAttackDamageRangeController::RotationObject(host::Object& xtransform) const {
  const host::Vec3 position = xtransform.position();
  if (position.z <= kFrontRowMaxZ) {
    xtransform.local_euler = {kBoardPitch, position.y, position.z};
  } else {
    // Needs the camera that Start stores, so units beyond the front row cannot be turned before
    // Start has run.
    TiltToCamera(xtransform, *m_Camera);
  }
}

const host::Template* LoadEffectTemplate() {
  return ResourceManager::Instance()->LoadResourceSync<CharacterAttackDamageRangeController>(
      template_path::kEffect);
}

// The effect returned destroys itself after `seconds` or at the next preparation, so a caller must
// not keep the reference beyond the call that needs it.
CharacterAttackDamageRangeController& ShowEffect(const host::Template* effects,
                                                 std::string_view name, float seconds,
                                                 host::Vec3 position, host::Object* parent) {
  auto& effect = ResourceManager::Instance()
                     ->InstantiateObject(effects)
                     .Get<CharacterAttackDamageRangeController>();
  effect.InitializeData(name, seconds, position, parent);
  return effect;
}
