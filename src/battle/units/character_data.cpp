/*
 * Keeps a unit's combat record, from card setup to removal. InitializeCardData links the
 * components, copies the card's row and ends in Inite_Character_Data, the reset that also runs
 * when a hero returns to its last cell. Setup has to come first, as Card and Row throw without it.
 * Each update then advances death, checks the target's side and advances the statuses, while the
 * remaining methods work out tile, speeds and facing on request.
 */
#include "battle/units/character_data.h"

#include <cmath>
#include <stdexcept>

#include "battle/board/placement_grid_cel_controller.h"
#include "battle/flow/game_play_manager.h"
#include "battle/movement/attack_point_controller.h"
#include "battle/movement/attack_point_unified_manager.h"
#include "battle/movement/character_move_action.h"
#include "battle/movement/character_movement.h"
#include "battle/movement/character_raycast_detection.h"
#include "battle/skills/character_attack.h"
#include "battle/skills/character_skill.h"
#include "battle/states/character_controller.h"
#include "battle/units/character_spine.h"
#include "battle/units/props.h"
#include "core/data_manager.h"
#include "core/messages.h"
#include "host/physics.h"

namespace {

constexpr char kNoWorkingCopy[] = "卡牌数据缺失";
constexpr int kLevelsForEachEnemyRank = 4;
constexpr float kReflectOf典韦 = 0.2f;
constexpr float kFastestAttack = 2;

}  // namespace

void CharacterData::Awake() {
  // InitializeCardData writes to the label, so Awake must run before any card is set up.
  MyImageHeath = &object().At<host::Image>("Canvas/HealthImage");
  _levelText = &object().At<host::Label>("Canvas/Level/Sart/Text");
  transformCanvas = &object().At("Canvas");
}

void CharacterData::Start() {
  // A hero's card was set up by the cell that placed it.
  if (IsEnemy) InitializeCardData();
  FaceTheOpponents();
  Cur_On_Tile = Tile_Type::Null;
  // SetFangzhaung mirrors from this kept size, so repeated turns cannot distort the unit.
  originalScale = object().local_scale;
}

void CharacterData::Update() {
  const float seconds = host::time::Delta();
  AdvanceDeath(seconds);
  DropTargetOnOwnSide();
  AdvanceStatuses(seconds);
}

void CharacterData::OnDestroy() {
  if (host::scenes::IsUnloading()) return;

  GamePlayManager::Instance()->RemoveCardToUseList(*this);
  GamePlayManager::Instance()->OnUnitDestroyed(*this);
}

CharacterData* CharacterData::LivingTarget() const {
  CharacterData* target = CurrentAttackObject.get();
  return target && !target->IsDie ? target : nullptr;
}

CardData* CharacterData::GetAndSetCardData() {
  if (_currentCardData) return &*_currentCardData;

  host::log::Error(kNoWorkingCopy);
  return nullptr;
}

// A reference from here ends with the next InitializeCardData, which rebuilds the copy.
CardData& CharacterData::Card() {
  if (!_currentCardData) throw std::logic_error(kNoWorkingCopy);
  return *_currentCardData;
}

CardData& CharacterData::Row() {
  if (!_initialCardData) throw std::logic_error(kNoWorkingCopy);
  return *_initialCardData;
}

void CharacterData::InitializeCardData() {
  FindComponents();
  _initialCardData = DataManager::Instance()->SOData_Card->FindByName(CharacterName);
  // On a first setup, an unknown name leaves no working copy: Card throws and WorkingName stays
  // empty.
  if (!_initialCardData) return;

  CardData& card = _currentCardData.emplace(_initialCardData->WorkingCopy());
  Spine->SpineSkeletonData = card.SpineSkeletonDataAsset;

  GamePlayManager& battle = *GamePlayManager::Instance();
  if (!IsEnemy) {
    card.CurrentLevel = 1;
  } else if (battle.CurrentGameLevel <= kLastLevel) {
    // Game levels 1 to 4 give rank 1 and 5 to 8 give rank 2, as (5 - 1) / 4 + 1 = 2. Past
    // kLastLevel the card keeps the level it was copied with.
    card.CurrentLevel = (battle.CurrentGameLevel - 1) / kLevelsForEachEnemyRank + 1;
  }
  _levelText->text = std::to_string(card.CurrentLevel);

  if (!IsEnemy) battle.AddCardToUseList(*this);
  Inite_Character_Data();
}

void CharacterData::FindComponents() {
  const host::Object& root = object();
  Spine = &root.Get<CharacterSpine>();
  Controller = &root.Get<CharacterController>();
  RaycastDetection = &root.Get<CharacterRaycastDetection>();
  AttackController = &root.Get<CharacterAttack>();
  SkillController = &root.Get<CharacterSkill>();
  MAttackPointManager = &root.Get<AttackPointController>();
  _sortingGroup = &root.Get<host::SortingGroup>();
  MCharacterMovement = &root.Get<CharacterMovement>();
  MCharacterMove_Action = &root.Get<Character_Move_action>();
}

void CharacterData::SetPlacementGridCellDataController(PlacementGridCelController* cell,
                                                       bool restCurrent, bool restLast) {
  if (restCurrent) _placementGridCell = cell;
  // Reads the cell as the line above left it: with both flags the new cell becomes the last one
  // too, and with restLast alone the current cell does and the argument is ignored.
  if (restLast) LastGridCell = _placementGridCell;
}

void CharacterData::InGameReadyStateRestPosition() {
  if (!LastGridCell) return;

  object().SetPosition(LastGridCell->object().position());
  _placementGridCell = LastGridCell;
  VeskEGamePlay::ReadyState_HeroDown::SendEventMessage();
  Inite_Character_Data();
}

void CharacterData::Inite_Character_Data() {
  if (IsDie) return;

  AttackPointUnifiedManager& registry = *AttackPointUnifiedManager::Instance();
  FaceTheOpponents();
  // A charm flips IsEnemy, so it has to end before the registry is told the unit's side.
  Clear_Buff();
  Other_Time = 0;
  registry.RegisterCharacterMove_action(MCharacterMove_Action, !IsEnemy);

  // Rebuilt from zero, since the reset can run many times and the shares would pile up.
  refand_Attack_precent = 0;
  if (WorkingName() == "典韦") {
    // The end of the wave has cut his last stand short.
    if (Card().Health <= 0) {
      Die();
      registry.AssignAttackPointsToCharacters();
    }
    refand_Attack_precent += kReflectOf典韦;
  }
  if (Have_拒马) refand_Attack_precent += kReflectOf拒马;
  Cur_On_Tile = Tile_Type::Null;
}

void CharacterData::UpdateLevel() {
  Spine->UpdateSpineCount();
  _levelText->text = std::to_string(Card().CurrentLevel);
}

void CharacterData::UpdateImageHeat() {
  host::log::Info("血条刷新1:");
  ShowHealth();
}

// The row is the full mark. When a merge lifts it from 20 to 25, another unit of that card still
// at 20 shows 0.8.
void CharacterData::ShowHealth() { MyImageHeath->SetFill(Card().Health / Row().Health); }

void CharacterData::Filp(float direct) const { Modle->local_scale = {direct >= 0 ? 1 : -1, 1, 1}; }

// Turns the figures from whichever way they face now, so a second call turns them back.
void CharacterData::Zhuangxiang() const {
  if (host::Object* main = object().Find(kMainSkeletonPath)) main->local_scale.x *= -1;
  if (host::Object* machine = object().Find(kMachineSkeletonPath)) machine->local_scale.x *= -1;
  for (const std::string_view path : kSquadSkeletonPaths) {
    if (host::Object* figure = object().Find(path)) figure->local_scale.x *= -1;
  }
}

void CharacterData::SetFangzhaung() const {
  const CharacterData* target = LivingTarget();
  if (!target) return;

  const host::Vec3 right = object().rotation() * host::Vec3(1, 0, 0);
  const bool onTheRight = host::Dot(target->position() - position(), right) > 0;
  const float width = std::abs(originalScale.x);
  // A hero with its target on the right gets a positive width, an enemy a negative one.
  object().local_scale = {onTheRight != IsEnemy ? width : -width, originalScale.y, originalScale.z};
}

void CharacterData::Check_On_Tile() {
  constexpr float kFootRadius = 0.1f;
  const auto ground = host::physics::OverlapSphere(position(), kFootRadius, Tile_layer);

  // The nearest comes first, and any tile counts before the river.
  const auto tile = std::ranges::find_if(
      ground, [](const host::Collider* each) { return each->object().tag() != kRiverTag; });
  if (tile != ground.end()) {
    Cur_On_Tile = (*tile)->object().Get<RandomResourcesController>().tileType;
  } else {
    // A lone hit here is the river, as every other tile was ruled out above.
    Cur_On_Tile = ground.size() == 1 ? Tile_Type::Stream : Tile_Type::Null;
  }
}

float CharacterData::Get_Attack_Speed() {
  // A speed of 1.5 with a 0.5 bonus would be 2.25 and is held at 2.
  return std::min(Card().AttackSpeed * (1 + Attackspeed_Percent), kFastestAttack);
}

float CharacterData::Get_Move_Speed() {
  const float horse = Have_赤兔马 ? 1 : 0;
  const float wading = Cur_On_Tile == Tile_Type::Stream ? 0.5f : 0;
  // Bonuses add up rather than multiply: the horse in the river gives 1 + 1 - 0.5 = 1.5 times the
  // card's speed.
  return Card().MoveSpeed * (1 + Movespeed_Percent + horse - wading);
}

void CharacterData::Eenemy_Dead_Action() {
  constexpr float kGrowth = 1.2f;
  // Growth compounds: two calls give 1.44 times, while the row's health stays as it was.
  Card().Attack *= kGrowth;
  Card().Health *= kGrowth;
}
