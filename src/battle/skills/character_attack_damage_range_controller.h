// An effect object: it shows one of its children for a while, or until the next preparation.
#pragma once

#include <string_view>

#include "core/card_data.h"
#include "framework/vesk_event.h"
#include "host/library.h"
#include "host/visual.h"

class CharacterAttackDamageRangeController final : public host::Component {
 public:
  enum class AttackDamageRangeType { Single, Multiple };

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnHandleEventMessage(const IEventMessage& message);

  // With a parent, the effect follows it and goes with it.
  void InitializeData(std::string_view name, float time, host::Vec3 spawnpos,
                      host::Object* panterTransform);
  // Switches on the child "Skill_<name>", if there is one.
  void Show(std::string_view name) const;

  void SetBulletData(int row, float attack, float speed, CardType_Role bulletType,
                     AttackDamageRangeType attackDamageRangeType, host::SortingLayer sortingLayer,
                     int sortingOrder);
  void RotationObject(host::Object& xtransform) const;

 private:
  void RegisterEvent();

  int _row = 0;
  float _attack = 0;
  AttackDamageRangeType _attackDamageRangeType = AttackDamageRangeType::Single;
  CardType_Role _bulletType{};
  float _moveSpeed = 0;
  [[maybe_unused]] float _currentDestroyTime = 0;
  float _destroyTime = 10;
  host::SortingGroup* _sortingGroup = nullptr;
  float _time = 0;
  host::Handle<host::Object> m_Camera;
};

const host::Template* LoadEffectTemplate();

// Copies the effect template and sets the copy up.
CharacterAttackDamageRangeController& ShowEffect(const host::Template* effects,
                                                 std::string_view name, float seconds,
                                                 host::Vec3 position, host::Object* parent);
