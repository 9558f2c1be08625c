#include "battle/states/ready_state.h"

#include <cmath>

#include "battle/board/placement_manager.h"
#include "battle/flow/game_play_manager.h"
#include "battle/movement/attack_point_unified_manager.h"
#include "battle/name_rule.h"
#include "battle/skills/character_attack_damage_range_controller.h"
#include "battle/states/animations.h"
#include "battle/units/character_spine.h"
#include "battle/units/props.h"
#include "core/audio_manager.h"
#include "core/messages.h"
#include "core/resource_manager.h"
#include "host/physics.h"
#include "host/pointer.h"

namespace {

constexpr float kFollowRate = 50;
constexpr float kDropRadius = 0.49f;
constexpr float kFlashSeconds = 1;

constexpr float kMergeAttack = 1;
constexpr float kMergeHealth = 5;
constexpr float kMergeSkillAttack = 1;

// Two strips: the bench, and the heroes' half of the field.
bool MayStandAt(host::Vec3 place) {
  const bool onBench = place.x >= -2.4f && place.x <= -1.45f;
  const bool onField = place.x >= -0.45f && place.x < kHeroSideMaxX;
  return (onBench || onField) && place.z >= -0.45f && place.z <= 8.4f;
}

void Flash(CharacterData& unit, std::string_view effect) {
  ShowEffect(LoadEffectTemplate(), effect, kFlashSeconds, unit.position(), &unit.object());
}

void Merge(CharacterData& keeper, CharacterData& absorbed) {
  CardData& card = keeper.Card();
  card.CurrentLevel = std::max(card.CurrentLevel, absorbed.Card().CurrentLevel) + 1;
  card.Attack += kMergeAttack;
  if (card.Camp != CardType_Camp::兵) card.ActiveSkillAttack += kMergeSkillAttack;

  // The row is shared, so every later unit of this card gains the health as well.
  card.Health = keeper.Row().Health += kMergeHealth;
  host::log::Info("生命值：{}", keeper.Row().Health);
  host::log::Info("生命值1：{}", card.Health);

  for (const Prop& prop : kProps) {
    if (absorbed.*prop.held) keeper.SetBuffData_道具(prop.name);
  }

  AttackPointUnifiedManager::Instance()->UnregisterCharacterMove_action(
      absorbed.MCharacterMove_Action);
  Flash(keeper, "升级");
  keeper.UpdateLevel();
  keeper.UpdateImageHeat();
  ResourceManager::Instance()->DestroyObject(&absorbed.object(), 0);
}

// What happens when `self` finds `other` on its spot. False when the level cap forbids a merge.
bool Meet(CharacterData& self, bool selfWasHeld, CharacterData& other) {
  // One pair gives one merge, and the dead take part in none.
  if (self.object().doomed() || other.object().doomed()) return true;

  const bool sameCard = self.WorkingName() == other.WorkingName() && !other.IsDie;
  if (sameCard && std::max(self.Card().CurrentLevel, other.Card().CurrentLevel) < kMaxUnitLevel) {
    // The result stands where the player dropped.
    Merge(selfWasHeld ? other : self, selfWasHeld ? self : other);
    return true;
  }
  other.InGameReadyStateRestPosition();
  self.InGameReadyStateRestPosition();
  return !sameCard;
}

}  // namespace

void CharacterState_Ready::InitializeReadyState(host::BoxCollider& boxCollider) {
  _boxCollider = &boxCollider;
  RegisterEvent();
}

void CharacterState_Ready::Enter() {
  CharacterBaseState::Enter();
  unit().CurrentAttackObject = nullptr;
  if (!unit().IsEnemy && unit()._placementGridCell) unit().InGameReadyStateRestPosition();
  if (std::exchange(MyCharacterController->noFristGame, true)) WelcomeBack();

  if (GamePlayManager::Instance()->Is下一轮恢复 && unit()._currentCardData) {
    unit().Card().Health = unit().Row().Health;
    unit().ShowHealth();
  }
}

void CharacterState_Ready::WelcomeBack() {
  if (unit().object().active()) {
    Flash(unit(), "复位");
  } else {
    host::log::Warning("目标角色已被销毁，跳过范围圈生成");
  }
  if (unit().WorkingName() == kSupplyTroop) ++PlacementManager::Instance()->CurrentCion;
}

void CharacterState_Ready::StateUpdate() {
  CharacterBaseState::StateUpdate();
  if (GamePlayManager::Instance()->IsSelectCard) {
    _boxCollider->enabled = true;
    // Let go over UI, a hero would otherwise stay between the cells.
    const bool adrift = !MyCharacterController->IsMouseDrag && !unit()._placementGridCell;
    if (adrift) unit().InGameReadyStateRestPosition();
    return;
  }

  if (!unit().IsEnemy && !PlacementManager::Instance()->IsPlacement) MouseDrag();
  if (!host::pointer::WasReleased()) return;
  DJ();
  RH();
}

void CharacterState_Ready::PlayAnimation() {
  const std::string_view name = unit().WorkingName();
  Loop(animation::Ready(name, IsStatic()));
  if (!IsOneOf(name, kCatapults)) return;

  host::Skeleton& machine = *unit().Spine->_skeletonAnimationCe;
  machine.Play(animation::Throw(name), true);
  machine.time_scale = 0;
}

bool CharacterState_Ready::AimAtPointer() {
  const auto ground = host::Camera::Main().RayThrough(host::pointer::Position()).AtHeight(0);
  if (ground) _mouseWorldPos = *ground;
  return ground.has_value();
}

void CharacterState_Ready::MouseDrag() {
  // A held hero must not hide what lies under it.
  const bool held = MyCharacterController->IsMouseDrag;
  _boxCollider->enabled = !held;

  if (!held) {
    if (!MayStandAt(unit().position())) unit().InGameReadyStateRestPosition();
  } else if (AimAtPointer()) {
    const float share = std::clamp(host::time::Delta() * kFollowRate, 0.f, 1.f);
    unit().object().SetPosition(host::Lerp(unit().position(), _mouseWorldPos, share));
  }
}

void CharacterState_Ready::LandUnderPointer() {
  if (host::pointer::IsOverUi() || PlacementManager::Instance()->IsPlacement) return;

  if (AimAtPointer()) {
    unit().object().SetPosition({std::round(_mouseWorldPos.x), 0, std::round(_mouseWorldPos.z)});
  }
}

void CharacterState_Ready::DJ() {
  PlacementManager& board = *PlacementManager::Instance();
  if (!MyCharacterController->isMouseIn || unit().IsEnemy || !IsPropCard(board.SelectCardName)) {
    return;
  }

  if (unit().HoldsAnyProp()) {
    board.SetData_NotPlacedCard();
  } else if (!board.RefuseIfShortOfCoins()) {
    unit().SetBuffData_道具(board.SelectCardName);
    board.SetData_UseCard();
    PlayUISound("摆放");
  }
}

// A hero always finds its own hit area here, and so ends every release on its last cell. It has
// moved only if the cell that it was dropped on has made itself that cell earlier in the frame.
void CharacterState_Ready::RH() {
  const bool wasHeld = !unit()._placementGridCell;
  for (const host::Collider* collider :
       host::physics::OverlapSphere(unit().position(), kDropRadius)) {
    const host::Object& found = collider->object();
    CharacterData* hero = found.tag() == kHeroTag ? &found.Get<CharacterData>() : nullptr;

    if (&found != &unit().object()) {
      if (hero && !Meet(unit(), wasHeld, *hero)) return;
      GamePlayManager::Instance()->CurrentSelectMoveingHero = nullptr;
      VeskEGamePlay::ReadyState_HaveHero::SendEventMessage();
    }
    if (hero && hero->WorkingName() == unit().WorkingName()) {
      unit().InGameReadyStateRestPosition();
      hero->InGameReadyStateRestPosition();
    }
    if (IsResourceTile(found)) unit().InGameReadyStateRestPosition();
  }
}
