/*
 * Runs a unit's fight as a loop of states that hand over to one another. Idle checks that there is
 * a foe and chooses Attack or Move, Move walks until the mover clears is_move, and Attack strikes
 * until a cast, a distant target or the lack of a living one sends the unit on. Skill goes back to
 * Idle when the cast ends. The unit's record ties them together: its target, is_move and the skill
 * controller's IsSkillOK drive these changes.
 */
#include "battle/states/combat_states.h"

#include "battle/flow/game_play_manager.h"
#include "battle/movement/character_move_action.h"
#include "battle/name_rule.h"
#include "battle/rules.h"
#include "battle/skills/character_skill.h"
#include "battle/states/animations.h"
#include "battle/units/character_data.h"
#include "battle/units/character_spine.h"
#include "core/resource_manager.h"

namespace {

using State = CharacterStateType;

// Drops land on whole units, so a neighbour at distance 1 is in reach and a diagonal one, at about
// 1.41, is not.
constexpr float kMeleeReach = 1.1f;
constexpr float kShortestCast = 0.5f;

}  // namespace

void CharacterState_Enter::Enter() {
  CharacterBaseState::Enter();
  ChangeTo(State::Ready);
}

void CharacterState_Idle::Enter() {
  CharacterBaseState::Enter();
  host::log::Info("idlestate");
}

void CharacterState_Idle::StateUpdate() {
  CharacterBaseState::StateUpdate();
  // 典韦 stands here for his last second. Out of a fight he would walk off his cell when the
  // registry moves on because another falls, so there he seeks no foe.
  if (unit().IsDie && !IsFighting()) return;
  // The card check comes last because it logs an error when the working copy is missing, and a
  // unit on the bench or without foes should not reach it.
  if (IsOnBench(unit().object()) || !HaveTarget() || !unit().GetAndSetCardData()) return;

  if (IsStatic()) {
    // A static unit has no walk on which to find a target, so it looks for one here and waits in
    // Idle until it has one.
    unit().MCharacterMove_Action->Find_Far_Enemy();
    IfChangeState(unit().LivingTarget() != nullptr, State::Attack);
  } else {
    ChangeTo(unit().LivingTarget() ? State::Attack : State::Move);
  }
}

void CharacterState_Idle::PlayAnimation() { Loop(animation::Idle(unit().WorkingName())); }

bool CharacterState_Idle::HaveTarget() const { return host::AnyWithTag(OpposingTag()); }

void CharacterState_Move::Enter() {
  CharacterBaseState::Enter();
  if (IsStatic()) {
    ChangeTo(State::Attack);
  } else {
    unit().MCharacterMove_Action->is_move = true;
  }
}

void CharacterState_Move::StateUpdate() {
  CharacterBaseState::StateUpdate();
  // Get_Move_Speed depends on the tile, so the tile must be kept current during the walk.
  unit().Check_On_Tile();
  // A dead target still counts while its object exists; Attack then finds it dead and goes to
  // Idle.
  if (!unit().CurrentAttackObject) {
    ChangeTo(State::Idle);
  } else if (!unit().MCharacterMove_Action->is_move) {
    ChangeTo(State::Attack);
  }
}

void CharacterState_Move::Exit() { unit().MCharacterMove_Action->Stop_Move(); }

void CharacterState_Move::PlayAnimation() { Loop(animation::Walk(unit().WorkingName())); }

void CharacterState_Attack::Enter() {
  CharacterBaseState::Enter();
  unit().Check_On_Tile();
  unit().MCharacterMove_Action->is_move = false;
  host::log::Info("attack_state");
}

void CharacterState_Attack::StateUpdate() {
  CharacterBaseState::StateUpdate();
  // Each change happens at once, and a later one replaces an earlier.
  IfChangeState(WantsToCast(), State::Skill);
  // Closing in outranks a cast: a melee enemy that is too far off walks up first.
  IfChangeState(MustCloseIn(), State::Move);
  PlayAnimation();
  // This comes last, so that a unit without a living target ends in Idle whatever was chosen
  // above.
  IfChangeState(!unit().LivingTarget(), State::Idle);
}

void CharacterState_Attack::Exit() {
  // Freezes the machine's own skeleton, which would otherwise go on throwing; PlayAnimation sets
  // its speed again.
  if (IsOneOf(unit().WorkingName(), kCatapults)) unit().Spine->_skeletonAnimationCe->time_scale = 0;
}

void CharacterState_Attack::PlayAnimation() {
  const std::string_view name = unit().WorkingName();
  if (IsOneOf(name, kCatapults)) {
    Loop("待机");
    host::Skeleton& machine = *unit().Spine->_skeletonAnimationCe;
    machine.Play(animation::Throw(name), true);
    machine.time_scale = name == "西凉_投石兵" ? unit().Get_Attack_Speed() : 1;
  } else if (const std::string_view attack = animation::Attack(name); !attack.empty()) {
    Loop(attack, unit().Get_Attack_Speed());
  }
}

bool CharacterState_Attack::WantsToCast() const {
  return unit().Card().Camp != CardType_Camp::兵 && unit().SkillController->IsSkillOK &&
         !unit().Is_魅惑;
}

bool CharacterState_Attack::MustCloseIn() const {
  // The card's camp is tested, not IsEnemy, so a charm does not change the answer.
  const CardData& card = unit().Card();
  const bool isMeleeEnemy = card.Camp == CardType_Camp::敌人 && card.Role != CardType_Role::神射 &&
                            card.Role != CardType_Role::特殊;
  const CharacterData* target = unit().CurrentAttackObject.get();
  return isMeleeEnemy && target &&
         host::Distance(unit().position(), target->position()) > kMeleeReach;
}

void CharacterState_Skill::Enter() {
  CharacterBaseState::Enter();
  skill_duration = 0;
  host::log::Info("skill_state");
}

void CharacterState_Skill::StateUpdate() {
  CharacterBaseState::StateUpdate();
  skill_duration += host::time::Delta();
  // A flag cleared at 0.3 s holds the cast until 0.5 s, but a finished animation ends it at any
  // time.
  const bool castIsOver = skill_duration >= kShortestCast && !unit().SkillController->IsSkillOK;
  IfChangeState(castIsOver || unit().Spine->SpineAnimationIsComplete(), State::Idle);
}

void CharacterState_Skill::PlayAnimation() {
  // All but the bosses cast on the events of the attack animation that they came in with.
  const std::string_view cast = animation::Skill(unit().WorkingName());
  if (!cast.empty()) Loop(cast);
}

void CharacterState_Die::Enter() {
  CharacterBaseState::Enter();
  if (unit().WorkingName() == "郭嘉") unit().SkillController->Skil_郭嘉();
  if (unit().WorkingName() == "典韦") unit().SkillController->Skill_典韦();
}

void CharacterState_Die::PlayAnimation() {
  // 典韦 dies on his feet. He and the bosses go when the record's death timer runs out.
  const std::string_view name = unit().WorkingName();
  if (name == "典韦") {
    ChangeTo(State::Idle);
    return;
  }
  Loop(animation::Death(name));
  if (!IsOneOf(name, kBosses)) VanishAfterAnimation();
}

host::Routine CharacterState_Die::Die_典韦() {
  co_await host::Seconds(8);
  Loop("死亡");
  while (!unit().Spine->SpineAnimationIsComplete()) co_await host::NextFrame();
  if (unit().WorkingName() != "典韦") VanishAfterAnimation();
}

// Tests once and does not wait, so PlayAnimation has to be called again until the animation has
// ended.
void CharacterState_Die::VanishAfterAnimation() const {
  if (unit().Spine->SpineAnimationIsComplete()) {
    ResourceManager::Instance()->DestroyObject(&unit().object(), 0);
  }
}
