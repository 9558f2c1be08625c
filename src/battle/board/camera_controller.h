// Would shift the camera with the phase. Nothing registers it, so the camera stays where it is.
#pragma once

#include "core/messages.h"
#include "framework/event_manager.h"

class CameraController final : public host::Component {
 public:
  void RegisterEvent() {
    EventManager::Instance()
        ->AddListener<VeskEGamePlay::ChangeToReadyState, VeskEGamePlay::ChangeToFightingState>(
            this);
  }

  void OnHandleEventMessage(const IEventMessage& message) {
    if (message.Is<VeskEGamePlay::ChangeToReadyState>()) object().SetPosition({2.5f, 5, 0});
    if (message.Is<VeskEGamePlay::ChangeToFightingState>()) object().SetPosition({3.5f, 5, 0});
  }
};
