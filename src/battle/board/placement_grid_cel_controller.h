// One cell of the field or the bench. A release over it places a new hero or takes a dragged one.
#pragma once

#include "core/step_order.h"
#include "core/tables.h"
#include "framework/vesk_event.h"
#include "host/collider.h"

class PlacementGridCelController final : public host::Component {
 public:
  bool IsMouseEnter = false;
  host::BoxCollider* MyBoxCollider = nullptr;  // On only while a card or a hero is held.

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnPointerEnter() override { IsMouseEnter = true; }
  void OnPointerExit() override { IsMouseEnter = false; }
  int Order() const override { return step_order::kCells; }

  // Whether the pointer is on a hero whose last cell belongs to the field.
  static bool IsZDHero();

  // Would show the cell's background while preparing and hide it in a fight.
  void RegisterEvent();
  void OnHandleEventMessage(const IEventMessage& message);

 private:
  void PlacementHero();
  bool RefusePlacement();
  void MoveHero();

  host::Object* _spriteRenderer = nullptr;
  int maxHeroCount = 0;
  host::Handle<SOData_Card> sOData_Card;
  const CardData* cardData = nullptr;
};
