/*
 * Finds four child points around a unit, drops those that already touch a unit, and hands the rest
 * to AttackPointUnifiedManager when the component starts. The lookup has to run before the
 * registration, which skips unset points. On destruction the same four are withdrawn from the
 * registry.
 */
#include "battle/movement/attack_point_controller.h"

#include <algorithm>
#include <string_view>

#include "battle/movement/attack_point_unified_manager.h"
#include "battle/rules.h"
#include "host/log.h"
#include "host/physics.h"

namespace {

struct NamedPoint {
  std::string_view child;
  host::Handle<host::Object> AttackPointController::*field;
};

constexpr NamedPoint kPoints[] = {
    {"Front_1", &AttackPointController::AttackPoint_Front_1},
    {"Down_2", &AttackPointController::AttackPoint_Down_2},
    {"Up_3", &AttackPointController::AttackPoint_Up_3},
    {"Back_4", &AttackPointController::AttackPoint_Back_4},
};

}  // namespace

void AttackPointController::Start() {
  UpdateAttackPoint();
  // The points of an enemy that is not a random resource go to the heroes, who attack from them.
  // Every other combination lists them for the enemy side.
  RegisterPoints(!isRandomResources && isEnemy);
}

void AttackPointController::OnDestroy() {
  // The registry may go first when the scene is left.
  AttackPointUnifiedManager* registry = AttackPointUnifiedManager::Instance().get();
  if (!registry) return;

  for (const NamedPoint& each : kPoints) {
    // A null must not be passed on: it would drop the entries of all destroyed points, not just
    // this unit's.
    if (host::Object* point = (this->*each.field).get()) registry->UnregisterAttackPoint(point);
  }
}

void AttackPointController::UpdateAttackPoint() {
  const host::Object* holder = object().Find("AttackPoint");
  if (!holder) {
    host::log::Error("未找到 AttackPoint 子物体，请检查父物体命名！");
    return;
  }
  for (const auto& [child, field] : kPoints) {
    if (!(this->*field)) this->*field = holder->Find(child);
  }
}

void AttackPointController::RegisterPoints(bool isHero) {
  for (const NamedPoint& each : kPoints) {
    host::Object* point = (this->*each.field).get();
    if (!point || IsCollidingWithHeroOrEnemy(*point)) continue;
    AttackPointUnifiedManager::Instance()->RegisterAttackPoint(point, isHero);
  }
}

bool AttackPointController::IsCollidingWithHeroOrEnemy(const host::Object& point) const {
  // The unit's own collider is not excluded, so a point within detectionRadius of it can be
  // refused too.
  return std::ranges::any_of(host::physics::OverlapSphere(point.position(), detectionRadius),
                             [](const host::Collider* each) { return IsUnit(each->object()); });
}
