/*
 * Slides one UI element between two places in answer to the pointer or to battle messages. Start
 * records the resting place and subscribes according to the flags; OnHandleEventMessage and the
 * pointer callbacks then choose between MoveToNewPostion and MoveToOriginalPostion. Two flags add
 * work in Update: the store element reports whether the pointer is over UI, and the sell zone
 * calls Cs when the pointer is released.
 */
#include "ui/hud/ui_animation_move.h"

#include "battle/board/placement_manager.h"
#include "battle/flow/game_play_manager.h"
#include "battle/movement/attack_point_unified_manager.h"
#include "battle/rules.h"
#include "battle/units/character_data.h"
#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/messages.h"
#include "core/resource_manager.h"
#include "framework/event_manager.h"
#include "host/pointer.h"
#include "host/routine.h"
#include "host/tween.h"

namespace {

using Play = VeskEGamePlay;

constexpr float kBondSeconds = 2;
constexpr float kWarningSeconds = 1;
constexpr int kWoodenOxRefund = 2;

// Depends on the camp and the item, not on the hero's level. With a card price of 3, a hero
// carrying 木流牛马 returns 3 + 2 = 5.
int RefundFor(CharacterData& hero) {
  return CardPrice(hero.Card().Camp) + (hero.Have_木流牛马 ? kWoodenOxRefund : 0);
}

}  // namespace

void UIAnimation_Move::Start() {
  sOData_Card = DataManager::Instance()->SOData_Card;
  if (!target) target = &object();
  // Recorded before any slide. Both ends are worked out from this fixed place, so repeated slides
  // do not drift.
  originalPosition = {target->local_position.x, target->local_position.y, 0};
  // An element driven by the pointer neither slides out here nor listens to messages.
  if (_isOther) return;

  if (!_isInfo && !_isJB && !_isCard) MoveToNewPostion();
  RegisterEvent();
}

void UIAnimation_Move::Update() {
  if (_isStore) {
    GamePlayManager& battle = *GamePlayManager::Instance();
    // Outside the Ready phase IsSelectCard is left as it is.
    if (battle.GetGamePlayState() == GamePlayState::Ready) {
      battle.IsSelectCard = host::pointer::IsOverUi();
    }
  }
  if (_isCS && host::pointer::WasReleased()) Cs();
}

void UIAnimation_Move::OnPointerEnter() {
  if (_isOther) MoveToNewPostion();
  if (_isCS) isMoved = true;
}

void UIAnimation_Move::OnPointerExit() {
  if (_isOther) MoveToOriginalPostion();
  if (_isCS) isMoved = false;
}

void UIAnimation_Move::RegisterEvent() {
  EventManager& events = *EventManager::Instance();
  // A warning element listens only to the warnings its flags choose, so phase changes and held
  // heroes never move it.
  if (_isCard) {
    if (_is超出人口) events.AddListener<Play::ReadyState_Card_超出人口>(this);
    if (_is金币不够) events.AddListener<Play::ReadyState_Card_金币不够>(this);
    return;
  }
  events.AddListener<Play::ChangeToReadyState, Play::ChangeToFightingState, Play::ReadyState_HeroUp,
                     Play::ReadyState_HeroDown, Play::ReadyState_HaveHero, Play::ReadyState_Havejb>(
      this);
}

void UIAnimation_Move::OnHandleEventMessage(const IEventMessage& message) {
  if (_isCard && ((_is超出人口 && message.Is<Play::ReadyState_Card_超出人口>()) ||
                  (_is金币不够 && message.Is<Play::ReadyState_Card_金币不够>()))) {
    MoveToNewPostion();
  }

  const bool ready = message.Is<Play::ChangeToReadyState>();
  if (_isJB) {
    if (ready || message.Is<Play::ChangeToFightingState>() ||
        message.Is<Play::ReadyState_Havejb>()) {
      MoveToNewPostion();
    }
    return;
  }

  const bool picked_up = message.Is<Play::ReadyState_HeroUp>();
  const bool put_down =
      ready || message.Is<Play::ReadyState_HeroDown>() || message.Is<Play::ReadyState_HaveHero>();
  if (!picked_up && !put_down) return;

  // An info element goes out on a pick-up and back on a put-down; a plain one does the reverse.
  // For a plain element being put down, false == false, so it goes out.
  if (picked_up == _isInfo) {
    MoveToNewPostion();
  } else {
    MoveToOriginalPostion();
  }
}

// With moveDistance 50 and a resting x of 200, moving left ends at x 150.
void UIAnimation_Move::MoveToNewPostion() {
  if (isLeftMoving) newPosition = originalPosition + host::Vec3(-moveDistance, 0, 0);
  if (isRightMoving) newPosition = originalPosition + host::Vec3(moveDistance, 0, 0);
  if (isTopMoving) newPosition = originalPosition + host::Vec3(0, moveDistance, 0);
  if (isBottomMoving) newPosition = originalPosition + host::Vec3(0, -moveDistance, 0);
  host::TweenLocalPosition(*target, newPosition, duration);

  const auto slide_back = [this] { MoveToOriginalPostion(); };
  // The wait starts together with the slide, so at the default duration of 0.3 the element rests
  // outside for about 1.7 of the 2 seconds.
  if (_isJB) host::CallAfter(*this, kBondSeconds, slide_back);
  if (_isCard) host::CallAfter(*this, kWarningSeconds, slide_back);
}

void UIAnimation_Move::MoveToOriginalPostion() {
  host::TweenLocalPosition(*target, originalPosition, duration);
}

void UIAnimation_Move::Cs() {
  GamePlayManager& battle = *GamePlayManager::Instance();
  host::Object* held = battle.CurrentSelectMoveingHero.get();
  // A doomed hero is already on his way out; without this test he could be refunded a second time.
  if (!isMoved || !held || held->doomed()) return;

  auto& hero = held->Get<CharacterData>();
  // The refund and the move action are both read from the hero, so they come before he is
  // destroyed.
  PlacementManager::Instance()->CurrentCion += RefundFor(hero);
  AttackPointUnifiedManager::Instance()->UnregisterCharacterMove_action(hero.MCharacterMove_Action);
  ResourceManager::Instance()->DestroyObject(held, 0);
  battle.CheckUsedCardList();

  if (_audioSource) AudioManager::Instance()->PlayAsSFX(*_audioSource);
  MoveToOriginalPostion();
}
