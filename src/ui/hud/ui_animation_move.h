// Slides an element of the battle canvas between its authored place and a shifted one. Its flags
// say which element it is, and so what makes it slide.
#pragma once

#include "core/card_data.h"
#include "core/step_order.h"
#include "core/tables.h"
#include "framework/vesk_event.h"
#include "host/audio_source.h"
#include "host/object.h"

class UIAnimation_Move : public host::Component {
 public:
  host::Object* target = nullptr;  // What slides; this component's own object when unset.
  float moveDistance = 50;
  float duration = 0.3f;

  // Of several directions, the last one here wins.
  bool isLeftMoving = false;
  bool isRightMoving = false;
  bool isTopMoving = false;
  bool isBottomMoving = false;

  // With none of the next four, the element is out except while a card or a hero is held.
  bool _isOther = false;  // Out while the pointer is over it.
  bool _isInfo = false;   // Out while a card or a hero is held.
  bool _isJB = false;     // Out for a moment when a bond is reported or the phase changes.
  bool _isCard = false;   // Out for a moment on the warnings chosen below.
  bool _is超出人口 = false;
  bool _is金币不够 = false;

  bool _isStore = false;  // Also tells the battle whether the pointer is over UI.
  bool _isCS = false;     // Also sells the hero that is released over it.
  host::AudioSource* _audioSource = nullptr;  // The sound of a sale.

  int Order() const override { return step_order::kSlidingPanels; }
  void Start() override;
  void Update() override;
  void OnPointerEnter() override;
  void OnPointerExit() override;

  virtual void RegisterEvent();
  void OnHandleEventMessage(const IEventMessage& message);

  void MoveToNewPostion();
  void MoveToOriginalPostion();

  // Sells the held hero, if the pointer is over this element.
  void Cs();

 private:
  host::Vec3 originalPosition{0};
  host::Vec3 newPosition{0};
  bool isMoved = false;  // The pointer is inside the sell zone.
  [[maybe_unused]] bool _isMouseEnter = false;
  host::Handle<SOData_Card> sOData_Card;
  [[maybe_unused]] const CardData* cardData = nullptr;
};
