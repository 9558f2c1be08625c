/*
 * Drives the battle HUD from two sides: messages about phases and heroes, and a poll during the
 * Ready phase. InitializeState looks up the widgets of each part before anything updates them, and
 * Enter subscribes to the messages. OnHandleEventMessage then sends each message to the shop, the
 * level icons, the card details or the counters. What is shown is read from GamePlayManager and
 * PlacementManager at the moment of the update.
 */
#include "ui/hud/play_state_main_play.h"

#include <algorithm>

#include "battle/flow/game_play_manager.h"
#include "battle/rules.h"
#include "core/audio_manager.h"
#include "core/messages.h"
#include "framework/event_manager.h"
#include "host/log.h"
#include "host/scene.h"
#include "host/time.h"

using Play = VeskEGamePlay;

void PlayState_MainPlay::InitializeState() {
  UIBaseState::InitializeState();
  // First, because it sets the _readyPanel that InitializeDetails searches and the _heroCount
  // label that UpdateHeroCount writes to.
  InitializeShop();
  InitializeDetails();
  InitializeLevelIcons();
  InitializeBonds();
  InitializeHearts();
  // A hero sold, merged away or fallen still stands while the messages about him come.
  GamePlayManager::Instance()->on_hero_destroyed.Add(*this, [this] { UpdateHeroCount(); });
}

void PlayState_MainPlay::ButtonSetting() {
  _paueButton = OnClick("Button/Button_Paue", [this] {
    IfChangeState(true, UIStateType::Paue);
    PlayUISound("单击");
  });
}

void PlayState_MainPlay::InitializeBonds() {
  const host::Object& labels = Panel().At("P_Finghting/P_羁绊/Image/Text");
  _t_Buff_三国鼎立 = &labels.At("T_三国鼎立");
  _t_Buff_红颜劫 = &labels.At("T_红颜劫");
  _t_Buff_江东双壁 = &labels.At("T_汉东双壁");
  _t_Buff_宿命对决 = &labels.At("T_宿命对决");
  _t_Buff_官渡双雄 = &labels.At("T_官渡双雄");
  _t_Buff_桃园结义 = &labels.At("T_桃园结义");
  // Runs once the six labels are found, since it dereferences them all.
  UpdateBuffText();
}

void PlayState_MainPlay::InitializeHearts() {
  const host::Object& hearts = Panel().At("P_Finghting/P_血量");
  _helthImage1 = &hearts.At("1");
  _helthImage2 = &hearts.At("2");
  _helthImage3 = &hearts.At("3");
}

void PlayState_MainPlay::Enter() {
  UIBaseState::Enter();
  // The pause panel stops the clock, so the HUD sets it running whenever it comes back.
  host::time::SetScale(1);
  RegisterEvent();
}

// Picks up coin changes that did not go through AddCoins, such as the refund for a sold hero.
// Outside the Ready phase nothing is polled, and the bond labels follow messages alone.
void PlayState_MainPlay::StateUpdate() {
  if (GamePlayManager::Instance()->GetGamePlayState() != GamePlayState::Ready) return;
  ShowCoins();
  UpdateBuffText();
}

void PlayState_MainPlay::RegisterEvent() {
  EventManager::Instance()
      ->AddListener<Play::ChangeToReadyState, Play::ChangeToFightingState, Play::ChangeToOverState,
                    Play::ReadyState_HeroDown, Play::ReadyState_HaveHero, Play::ReadyState_HeroUp,
                    Play::ReadyState_Card_超出人口, Play::ReadyState_Card_金币不够>(this);
}

void PlayState_MainPlay::OnHandleEventMessage(const IEventMessage& message) {
  const GamePlayManager& battle = *GamePlayManager::Instance();
  if (message.Is<Play::ChangeToReadyState>()) {
    SetStorePanel(true);
    UpdateHeroCount();
    UpdateHealthUI();
    // Set goes first to bring up the right page; Com then completes the previous level. On
    // reaching level 2, Com(1) completes icon 0 and selects icon 1. Level 1 has no previous level
    // to complete.
    Set();
    if (battle.CurrentGameLevel > 1) Com(battle.CurrentGameLevel - 1);
  } else if (message.Is<Play::ChangeToFightingState>()) {
    UpdateHeroCount();
    if (!battle.fist_level) isFristGame = true;
    SetStorePanel(false);
  } else if (message.Is<Play::ChangeToOverState>()) {
    _readyPanel->At("P_商店").SetActive(false);  // Nothing can be bought.
  } else if (message.Is<Play::ReadyState_HaveHero>() || message.Is<Play::ReadyState_HeroDown>()) {
    UpdateBuffText();
    UpdateHeroCount();
  } else if (message.Is<Play::ReadyState_HeroUp>()) {
    UpdateBuffText();
    ShowHeldCard();
  }
}

// The cap depends on the store level, so UpgradeStore calls this as well.
void PlayState_MainPlay::UpdateHeroCount() {
  maxHeroCount = PopulationCap(GamePlayManager::Instance()->CurrentStoreLevel);
  _heroCount->text = host::Format("人口({}/{})", CountFieldedHeroes(), maxHeroCount);
}

// With 2 lives the first two hearts show and the third is hidden; with 0 none shows.
void PlayState_MainPlay::UpdateHealthUI() {
  const int lives = GamePlayManager::Instance()->CurrentHealth;
  _helthImage1->SetActive(lives >= 1);
  _helthImage2->SetActive(lives >= 2);
  _helthImage3->SetActive(lives >= 3);
}

void PlayState_MainPlay::UpdateBuffText() {
  const GamePlayManager& battle = *GamePlayManager::Instance();
  _t_Buff_三国鼎立->SetActive(battle.IsPartner_三国鼎立);
  _t_Buff_红颜劫->SetActive(battle.IsPartner_红颜劫);
  _t_Buff_江东双壁->SetActive(battle.IsPartner_江东双壁);
  _t_Buff_宿命对决->SetActive(battle.IsPartner_宿命对决);
  _t_Buff_官渡双雄->SetActive(battle.IsPartner_官渡双雄);
  _t_Buff_桃园结义->SetActive(battle.IsPartner_桃园结义);
}

void PlayState_MainPlay::StartFight() {
  const auto on_board = [](const host::Object* hero) { return IsOnBoard(*hero); };
  // none_of is also true for an empty range, so having no hero at all refuses the fight just as
  // having none on the board does.
  if (std::ranges::none_of(host::FindWithTag(kHeroTag), on_board)) {
    host::log::Info("所有 hero 的 x 坐标都小于 0");
    return;
  }
  GamePlayManager::Instance()->StartFight();
  PlayUISound("交互");
}
