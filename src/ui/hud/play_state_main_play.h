// The heads-up display of a battle. Its shop, card details and level progress each have a source
// file of their own.
#pragma once

#include <string>

#include "core/card_data.h"
#include "core/tables.h"
#include "framework/vesk_event.h"
#include "host/controls.h"
#include "host/image.h"
#include "host/label.h"
#include "host/library.h"
#include "ui/role_icons.h"
#include "ui/ui_base_state.h"

class PlayState_MainPlay : public UIBaseState, private RoleIcons {
 public:
  void InitializeState() override;
  void Enter() override;
  void StateUpdate() override;
  // The listeners stay, so the HUD keeps up with the battle behind the other panels.
  void Exit() override {}
  void ButtonSetting() override;

  virtual void RegisterEvent();
  void OnHandleEventMessage(const IEventMessage& message);

  void UpdateBuffText();

 private:
  // Lives, population, bonds and the phase: play_state_main_play.cpp.
  void InitializeBonds();
  void InitializeHearts();
  void UpdateHeroCount();
  void UpdateHealthUI();
  void StartFight();

  host::Button* _paueButton = nullptr;
  host::Button* _b_开始战斗 = nullptr;
  bool isFristGame = false;
  int maxHeroCount = 0;
  host::Label* _heroCount = nullptr;
  host::Object* _helthImage1 = nullptr;
  host::Object* _helthImage2 = nullptr;
  host::Object* _helthImage3 = nullptr;
  host::Object* _t_Buff_三国鼎立 = nullptr;
  host::Object* _t_Buff_红颜劫 = nullptr;
  host::Object* _t_Buff_江东双壁 = nullptr;
  host::Object* _t_Buff_宿命对决 = nullptr;
  host::Object* _t_Buff_官渡双雄 = nullptr;
  host::Object* _t_Buff_桃园结义 = nullptr;

  // The shop: main_play_shop.cpp.
  void InitializeShop();
  void SetStorePanel(bool isActive);
  void LoadCardList();
  const CardData* RollOffer(int storeLevel);
  void Refresh();
  void AskForReward();
  void UpgradeStore();
  void AddCoins(int coins);
  void ShowCoins();

  host::Object* _readyPanel = nullptr;
  host::Object* _cardListTransform = nullptr;
  const host::Template* _cardInfo = nullptr;
  host::Handle<SOData_Card> _sOData_Card;
  host::Button* _b_刷新 = nullptr;
  host::Button* _b_AddCoin = nullptr;
  host::Button* _b_升级 = nullptr;
  host::Label* _coinText = nullptr;
  host::Label* textMeshStroe_升级 = nullptr;  // The price of the upgrade.
  host::Label* textMeshStroe_Cost = nullptr;  // The store level.
  int cost = 0;
  int _spawnCardCount = 0;
  int x = 0;  // The last roll for the kind of card.
  int randomId = 0;

  // The card details: main_play_details.cpp.
  void InitializeDetails();
  void ShowHeldCard();
  void SetCardInfoPanel(const CardData& cardData);

  host::Object* p_详细信息 = nullptr;
  host::Handle<SOData_Card> sOData_Card;
  std::string heroName;
  int levelUpEx = 0;
  host::Image* image_CharacterIcon = nullptr;
  host::Label* t_名字 = nullptr;
  host::Label* t_等级 = nullptr;
  host::Label* t_经验 = nullptr;
  host::Label* t_描述 = nullptr;
  host::Label* t_生命 = nullptr;
  host::Label* t_攻击 = nullptr;
  host::Label* t_攻击速度 = nullptr;
  host::Label* t_技能CD = nullptr;
  host::Label* t_技能伤害 = nullptr;
  host::Label* t_技能描述 = nullptr;
  host::Label* t_特殊羁绊 = nullptr;
  host::Label* t_阵营羁绊 = nullptr;

  // The level progress: main_play_levels.cpp.
  void InitializeLevelIcons();
  void RestLevelIconList();
  void Set();               // Shows the page of the current level.
  void Com(int gameLevel);  // Marks that level as completed and selects the next.
  static void SetLevelSelectCoin(host::Object& parent, bool isActive);
  static void SetLevelCompleteCoin(host::Object& parent, bool isActive);

  host::Object* LevelList_1_8 = nullptr;
  host::Object* LevelList_9_16 = nullptr;
};
