/*
 * Draws a random river from the left edge of the board to the right one and builds a collider of
 * the same shape. UpdateRiverPath runs three steps that feed each other: control points, then
 * sampled line points, then triangles along the line. It runs at the start and again at each
 * preparation message, while the fight message switches the collider on.
 */
#include "battle/board/river_controller.h"

#include "battle/bezier_curve_system.h"
#include "core/messages.h"
#include "framework/event_manager.h"
#include "host/log.h"
#include "host/random.h"

namespace {

constexpr int kSamples = 60;
constexpr float kSourceX = -0.55f;
constexpr float kMouthX = 7.5f;
constexpr int kRowsToChooseFrom = 7;
constexpr float kWidestBend = 2;

}  // namespace

void RiverController::Awake() {
  if (!_lineRender) _lineRender = &object().At<host::LineRenderer>("Line");
}

void RiverController::Start() {
  // Must come before RegisterEvent, because it finds or adds the collider that the message handler
  // uses without a check.
  UpdateRiverPath();
  RegisterEvent();
}

void RiverController::OnTriggerEnter(host::Collider& other) {
  if (other.object().tag() == "Player") host::log::Info("玩家进入了河流！");
}

void RiverController::RegisterEvent() {
  EventManager::Instance()
      ->AddListener<VeskEGamePlay::ChangeToReadyState, VeskEGamePlay::ChangeToFightingState>(this);
}

void RiverController::OnHandleEventMessage(const IEventMessage& message) {
  meshCollider->enabled = message.Is<VeskEGamePlay::ChangeToFightingState>();
  if (message.Is<VeskEGamePlay::ChangeToReadyState>()) UpdateRiverPath();
}

void RiverController::UpdateRiverPath() {
  SetBezierCurvePoint();
  DrawLine();
  GenerateRiverCollider();
}

void RiverController::SetBezierCurvePoint() {
  host::Random& random = host::random::Rules();
  _controlPoint0 = {kSourceX, random.Int(0, kRowsToChooseFrom)};
  _controlPoint5 = {kMouthX, random.Int(0, kRowsToChooseFrom)};

  // The river meets both edges level, and bends freely twice in between.
  const auto bend = [&](float share) {
    return host::Lerp(_controlPoint0, _controlPoint5, share) +
           host::Vec2(0, random.Float(-kWidestBend, kWidestBend));
  };
  // A Bezier curve leaves its end point in the direction of the neighbouring control point, so
  // sharing the end's y makes the river level there. _controlPoint4 does the same at the mouth.
  _controlPoint1 = {0.5f, _controlPoint0.y};
  _controlPoint2 = bend(0.4f);
  _controlPoint3 = bend(0.6f);
  _controlPoint4 = {7, _controlPoint5.y};
}

void RiverController::DrawLine() {
  _linePoints.clear();
  // `t` runs from 1/60 to 1, which gives 60 points, the last of them on _controlPoint5.
  for (int i = 1; i <= kSamples; ++i) {
    _linePoints.push_back(BezierCurveSystem::QuinticPoint(
        {_controlPoint0, 0}, {_controlPoint1, 0}, {_controlPoint2, 0}, {_controlPoint3, 0},
        {_controlPoint4, 0}, {_controlPoint5, 0}, static_cast<float>(i) / kSamples));
  }
  _lineRender->points = _linePoints;
}

void RiverController::GenerateRiverCollider() {
  // The collider is looked up or added once and then reused; a new course replaces just its
  // triangles.
  if (!meshCollider) meshCollider = object().TryGet<host::MeshCollider>();
  if (!meshCollider) meshCollider = &object().Add<host::MeshCollider>();

  const std::vector<host::Vec2> normals = host::NormalsOf(_linePoints);
  const auto bank = [&](std::size_t i, float side) {
    // Half the width goes to each side of the line, so a width of 1 puts the banks 0.5 away.
    return host::Vec2(_linePoints[i]) + normals[i] * side * riverWidth / 2.f;
  };
  // The outline is a strip, so its ears are clipped in order from the source to the mouth.
  meshCollider->triangles.clear();
  // Each pair of neighbouring points makes a four-sided piece, split into two triangles along a
  // shared diagonal: 60 points give 59 pieces and 118 triangles.
  for (std::size_t i = 1; i < _linePoints.size(); ++i) {
    meshCollider->triangles.push_back({bank(i - 1, 1), bank(i - 1, -1), bank(i, 1)});
    meshCollider->triangles.push_back({bank(i - 1, -1), bank(i, -1), bank(i, 1)});
  }
}
