// The widgets that take input: plain surfaces, buttons and sliders.
#pragma once

#include "host/callback.h"
#include "host/object.h"
#include "host/visual.h"

namespace host {

// Makes its object's box count as UI under the pointer, so that nothing behind it is pointed at.
// By itself it serves for panels and for the shade behind a dialog.
class Surface : public Visual {
 public:
  void Awake() override;
  void OnDestroy() override;

  // The frontmost visible one at a point of the screen.
  static Surface* At(Vec2 point);
};

// Brightens under the pointer and sinks when pressed, together with its children.
class Button final : public Surface {
 public:
  CallbackList<> on_click;

  bool hovered() const { return hovered_; }

  void OnPointerEnter() override { hovered_ = true; }
  void OnPointerExit() override { hovered_ = false; }
  void OnPointerDown() override;
  void OnPointerUp() override;
  void Style(Look& look) const override;

 private:
  bool hovered_ = false;
  bool pressed_ = false;
};

// Chooses a value from 0 to 1 along its object's width.
class Slider final : public Surface {
 public:
  CallbackList<float> on_change;
  Object* knob = nullptr;  // A child that is kept at the value's place.

  float value() const { return value_; }
  void SetValue(float value);  // Raises `on_change` if the value differs.

  void OnPointerDown() override { dragging_ = true; }
  void OnDisable() override { dragging_ = false; }
  void Update() override;
  void LateUpdate() override;

 private:
  float value_ = 0;
  bool dragging_ = false;
};

// For the engine: the clicks and slider changes of this frame.
void RaiseControlEvents();

}  // namespace host
