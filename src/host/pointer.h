// The one pointer, a mouse or a finger, and what it points at.
#pragma once

#include "host/math.h"

namespace host {

class Object;

struct PointerEvent {
  enum class Kind {
    Move,
    Press,
    Release,
    Leave,  // The mouse left the window, or the finger was lifted (sent after its Release).
    Wheel,
  };

  Kind kind = Kind::Move;
  Vec2 position{0};  // In logical units; a Leave has none.
  float wheel = 0;   // Notches; positive is away from the player.
};

namespace pointer {

Vec2 Position();
bool IsHeld();
bool WasReleased();  // In this frame.
float Wheel();       // In this frame.

// The widget or hit area under the pointer. A widget hides whatever lies behind it.
Object* Target();
bool IsOverUi();

// Makes the current press a drag, which ends in no click.
void CancelClick();
bool IsClickCancelled();

// For the engine. A frame takes the queued events up to and including one press or release.
void Queue(const PointerEvent& event);
void Dispatch();

}  // namespace pointer
}  // namespace host
