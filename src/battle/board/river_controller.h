// The river, which takes a new course across the board at every level.
#pragma once

#include <vector>

#include "framework/vesk_event.h"
#include "host/collider.h"
#include "host/line_renderer.h"

// The course lies in the x-y plane of the river's object, which the scene lays on the board.
class RiverController final : public host::Component {
 public:
  void Awake() override;
  void Start() override;
  void OnTriggerEnter(host::Collider& other) override;
  void OnHandleEventMessage(const IEventMessage& message);

 private:
  void RegisterEvent();
  void UpdateRiverPath();
  void SetBezierCurvePoint();
  void DrawLine();
  void GenerateRiverCollider();

  host::LineRenderer* _lineRender = nullptr;
  std::vector<host::Vec3> _linePoints;
  host::Vec2 _controlPoint0{0};
  host::Vec2 _controlPoint1{0};
  host::Vec2 _controlPoint2{0};
  host::Vec2 _controlPoint3{0};
  host::Vec2 _controlPoint4{0};
  host::Vec2 _controlPoint5{0};
  float riverWidth = 1;
  host::MeshCollider* meshCollider = nullptr;  // On only in a fight.
};
