/*
 * Runs the shop of the preparation phase: it deals offers, and sells refreshes and store upgrades.
 * The store level, held by GamePlayManager, selects the tier that sets the number of offers, the
 * odds and the upgrade price. LoadCardList replaces the whole row, asking RollOffer for each card.
 * The coins live in PlacementManager, and the purchases here check the balance before they take
 * from it through AddCoins.
 */
#include <ranges>
#include <vector>

#include "battle/board/placement_manager.h"
#include "battle/flow/game_play_manager.h"
#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/paths.h"
#include "core/resource_manager.h"
#include "host/log.h"
#include "host/random.h"
#include "publisher/adss.h"
#include "ui/hud/card_information.h"
#include "ui/hud/play_state_main_play.h"
#include "ui/hud/shop_rules.h"

namespace {

// Keeps a card table with nothing to offer from stalling the game; the row then comes out short.
constexpr int kRollsPerOffer = 200;

constexpr host::Color kFullStoreGrey = host::Color::Hex(0xaeaeae);

int Coins() { return PlacementManager::Instance()->CurrentCion; }

}  // namespace

// Sets _readyPanel, which InitializeDetails and SetStorePanel rely on, so this comes before the
// other parts of the HUD are set up.
void PlayState_MainPlay::InitializeShop() {
  _readyPanel = &Panel().At("P_Ready");
  const host::Object& store = _readyPanel->At("P_商店");
  _cardListTransform = &store.At("CardList/List");
  _cardInfo = ResourceManager::Instance()->LoadResourceSync<host::Template>(template_path::kOffer);
  _coinText = &store.At<host::Label>("Text/T_当前金币/Image/Text");
  _heroCount = &store.At<host::Label>("Text/Text_HeroCount");
  _sOData_Card = DataManager::Instance()->SOData_Card;
  textMeshStroe_升级 = &store.At<host::Label>("Button/B_升级/T_商店当前等级");
  textMeshStroe_Cost = &store.At<host::Label>("Button/B_升级/T_花费");

  _b_刷新 = OnClick("P_Ready/P_商店/Button/B_刷新", [this] { Refresh(); });
  _b_AddCoin = OnClick("P_Ready/P_商店/Text/T_当前金币/Image", [this] { AskForReward(); });
  _b_升级 = OnClick("P_Ready/P_商店/Button/B_升级", [this] { UpgradeStore(); });
  _b_开始战斗 = OnClick("P_Ready/P_商店/Button/B_开始战斗", [this] { StartFight(); });
}

// Deals a new row both when the panel opens and when it closes.
void PlayState_MainPlay::SetStorePanel(bool isActive) {
  _readyPanel->SetActive(isActive);
  LoadCardList();
}

void PlayState_MainPlay::LoadCardList() {
  ResourceManager& resources = *ResourceManager::Instance();
  // A copy of the list, so that destroying offers cannot disturb the walk over them.
  const std::vector<host::Object*> old_offers = _cardListTransform->children();
  for (host::Object* offer : old_offers | std::views::reverse) resources.DestroyObject(offer, 0);

  const int storeLevel = GamePlayManager::Instance()->CurrentStoreLevel;
  _spawnCardCount = shop::TierOf(storeLevel).offers;
  for (int i = 0; i < _spawnCardCount; ++i) {
    const CardData* card = RollOffer(storeLevel);
    // RollOffer found nothing within its attempts, so this place stays empty and the row is one
    // offer shorter.
    if (!card) continue;

    const host::Object& offer = resources.InstantiateObject(_cardInfo, _cardListTransform);
    if (auto* information = offer.TryGet<CardInformation>()) {
      information->InitializeCardData(*card, 1);
    } else {
      host::log::Warning("CardInfo 脚本未找到！");
    }
  }
}

// Each attempt rolls the kind afresh as well as the id, so a rejected card does not hold on to its
// kind. At store level 1, rolls 0 to 2 give heroes, 3 to 8 soldiers and 9 a prop. Null after
// kRollsPerOffer failures.
const CardData* PlayState_MainPlay::RollOffer(int storeLevel) {
  host::Random& random = host::random::Rules();
  for (int attempt = 0; attempt < kRollsPerOffer; ++attempt) {
    x = random.Int(0, shop::kRolls);
    const IdRange ids = shop::TierOf(storeLevel).IdsFor(x);
    randomId = random.Int(ids.first, ids.end);
    const CardData* card = _sOData_Card->FindById(randomId);
    if (card && IsOnSale(*card, storeLevel)) return card;
  }
  return nullptr;
}

void PlayState_MainPlay::Refresh() {
  if (Coins() < shop::kRefreshPrice) {
    PlayUISound("购买失败");
    return;
  }
  LoadCardList();
  AddCoins(-shop::kRefreshPrice);
  PlayUISound("刷新");
}

void PlayState_MainPlay::AskForReward() {
  if (Coins() < 0) {
    PlayUISound("购买失败");
    return;
  }
  // Bound to this HUD, so a reward that comes after the battle has ended does nothing.
  ADSS::Ins().rewardCallback = {*this, [this] { AddCoins(shop::kAdvertReward); }};
  ADSS::Ins().ShowAD_JL();
}

void PlayState_MainPlay::UpgradeStore() {
  // A reference, so the increment below changes the battle's own level, and LoadCardList and
  // UpdateHeroCount already work with the new one.
  int& storeLevel = GamePlayManager::Instance()->CurrentStoreLevel;
  cost = shop::TierOf(storeLevel).upgrade_price;
  if (storeLevel < kMaxStoreLevel && Coins() >= cost) {
    // The old price is paid before `cost` takes the next one: from level 1 with 12 coins, 10 are
    // taken, 2 remain, and the caption then asks for 20.
    AddCoins(-cost);
    cost = shop::TierOf(++storeLevel).upgrade_price;
    LoadCardList();
    UpdateHeroCount();
    PlayUISound("升级");
  }

  // The captions are rewritten even when nothing was bought.
  textMeshStroe_Cost->text = shop::LevelCaption(storeLevel);
  if (storeLevel < kMaxStoreLevel) {
    textMeshStroe_升级->text = shop::UpgradeCaption(cost);
    return;
  }
  textMeshStroe_升级->text = "满级";
  textMeshStroe_升级->style.color = kFullStoreGrey;
  textMeshStroe_Cost->style.color = kFullStoreGrey;
  PlayUISound("购买失败");
}

// Takes negative amounts for spending and does not check the balance, which is up to the caller.
void PlayState_MainPlay::AddCoins(int coins) {
  PlacementManager::Instance()->CurrentCion += coins;
  ShowCoins();
}

void PlayState_MainPlay::ShowCoins() { _coinText->text = host::Format("X {}", Coins()); }
