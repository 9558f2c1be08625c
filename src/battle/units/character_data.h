// The combat record of a unit, hero or enemy: its card, side, health, statuses, props and ground.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "battle/board/random_resources_controller.h"
#include "core/card_data.h"
#include "core/step_order.h"
#include "host/collider.h"
#include "host/image.h"
#include "host/label.h"

class AttackPointController;
class Character_Move_action;
class CharacterAttack;
class CharacterController;
class CharacterMovement;
class CharacterRaycastDetection;
class CharacterSkill;
class CharacterSpine;
class PlacementGridCelController;

class CharacterData : public host::Component {
 public:
  // The unit's other components; set by InitializeCardData.
  CharacterController* Controller = nullptr;
  CharacterSkill* SkillController = nullptr;
  Character_Move_action* MCharacterMove_Action = nullptr;
  CharacterSpine* Spine = nullptr;
  CharacterRaycastDetection* RaycastDetection = nullptr;
  CharacterAttack* AttackController = nullptr;
  AttackPointController* MAttackPointManager = nullptr;
  CharacterMovement* MCharacterMovement = nullptr;
  host::SortingGroup* _sortingGroup = nullptr;

  CardData* _initialCardData = nullptr;      // The table's own row, shared for the whole run.
  std::optional<CardData> _currentCardData;  // This unit's working copy.
  int _rows = 0;
  int _cols = 0;
  std::string CharacterName;
  bool IsEnemy = false;  // The side it is on now; a charm flips it.
  bool IsDie = false;

  host::Handle<PlacementGridCelController> LastGridCell;        // Where a hero returns to.
  host::Handle<PlacementGridCelController> _placementGridCell;  // None while a hero is held.
  host::Handle<CharacterData> CurrentAttackObject;

  host::Image* MyImageHeath = nullptr;
  host::Label* _levelText = nullptr;
  host::Object* transformCanvas = nullptr;
  host::Object* Modle = nullptr;  // Mirrored for facing.
  host::Vec3 originalScale{1};

  Tile_Type Cur_On_Tile = Tile_Type::Null;
  host::LayerMask Tile_layer = 0;

  float Movespeed_Percent = 0;
  float Attackspeed_Percent = 0;
  float Skill_Range_precent = 0;
  float Miss_Percent = 0;
  float refand_Attack_precent = 0;  // The share of each normal attack that is reflected.
  float Burst_Time = 0;             // Toward the next burn tick.
  float die_anim_time = 0;
  // 赵云: damage since his last stealth. 典韦: seconds left of his last stand. 吕布: blows struck.
  float Other_Time = 0;

  // Chill, burn, stun, charm and stealth: whether each is on, and its seconds left.
  bool Is_寒冷 = false, Is_点燃 = false, Is_眩晕 = false, Is_魅惑 = false, Is_隐匿 = false;
  float Time_寒冷 = 0, Time_点燃 = 0, Time_眩晕 = 0, Time_魅惑 = 0, Time_隐匿 = 0;

  // Whether each prop is held, and the child that shows it. props.h has them as a table.
  bool Have_诸葛连弩 = false, Have_空城计 = false, Have_传国玉玺 = false, Have_太平要术 = false,
       Have_木流牛马 = false, Have_赤兔马 = false, Have_青囊书 = false, Have_拒马 = false;
  host::Object *prop_诸葛连弩 = nullptr, *prop_空城计 = nullptr, *prop_传国玉玺 = nullptr,
               *prop_太平要术 = nullptr, *prop_木流牛马 = nullptr, *prop_赤兔马 = nullptr,
               *prop_青囊书 = nullptr, *prop_拒马 = nullptr;
  float propTiem_拒马 = 0;
  float propTiemCD_拒马 = 0;
  bool is_拒马 = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  int Order() const override { return step_order::kUnitRecord; }

  host::Vec3 position() const { return object().position(); }
  bool NameContains(std::string_view part) const {
    return CharacterName.find(part) != std::string::npos;
  }
  // The target, if there is one and it lives.
  CharacterData* LivingTarget() const;

  // The working copy. Without one, the first logs an error and gives null, and the others throw.
  CardData* GetAndSetCardData();
  CardData& Card();
  CardData& Row();
  // Empty before the card is set up.
  std::string_view WorkingName() const {
    return _currentCardData ? _currentCardData->Name : std::string_view();
  }
  // 典韦 at 0 health fights on for a while: he cannot be healed, and chills whoever strikes him.
  bool IsInLastStand() const { return WorkingName() == "典韦" && _currentCardData->Health == 0; }

  void SetData(std::string_view name) { CharacterName = name; }
  void InitializeCardData();
  void SetPlacementGridCellDataController(PlacementGridCelController* cell, bool restCurrent,
                                          bool restLast);
  PlacementGridCelController* GetPlacementGridCellDataController() const {
    return _placementGridCell.get();
  }
  // Returns a hero to its last cell and resets it there.
  void InGameReadyStateRestPosition();
  void Inite_Character_Data();

  void UpdateLevel();
  void UpdateImageHeat();
  void ShowHealth();

  void Filp(float direct) const;
  void Zhuangxiang() const;
  void SetFangzhaung() const;
  void Check_On_Tile();
  float Get_Attack_Speed();
  float Get_Move_Speed();
  void Eenemy_Dead_Action();

  // In props.cpp.
  void SetBuffData_道具(std::string_view name);
  void ActivateProp(std::string_view propName) const;
  bool HoldsAnyProp() const;
  void SetProp_木流牛马();
  void SetProp_拒马();

  // In damage.cpp. Every hit goes through the first, which tells whether it landed.
  virtual bool HitDamageCalcukate(float hitDamage);
  bool Attack_Check();
  void Recover_Health(float Health);

  // In statuses.cpp. A status that is set again takes the new duration.
  void SetStartDeBuff_寒冷(float duration);
  void SetBuff_点燃(float duration);
  void SetBuff_眩晕(float duration);
  void SetBuff_魅惑(float duration);
  void SetStartDeBuff_隐匿(float duration);
  void RestDeBuff_寒冷();
  void RestDeBuff_点燃();
  void RestDeBuff_眩晕();
  void RestDeBuff_魅惑();
  void RestDeBuff_隐匿();
  void Clear_Buff();  // Ends all but stealth.

 private:
  void FindComponents();
  void FaceTheOpponents() const { Filp(IsEnemy ? -1 : 1); }

  void LoseHealth(float damage);
  void StartLastStand();
  void TriggerDeathRules();
  void Die();
  void AdvanceDeath(float seconds);

  void DropTargetOnOwnSide();
  void AdvanceStatuses(float seconds);
  void ChangeSide();
};
