#include "ui/hud/preparation_hint.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "battle/board/placement_manager.h"
#include "battle/flow/game_play_manager.h"
#include "battle/rules.h"
#include "battle/units/props.h"
#include "core/data_manager.h"
#include "host/label.h"
#include "host/scene.h"
#include "ui/hud/card_information.h"
#include "ui/hud/shop_rules.h"

namespace {

// The least that a card to recruit costs among `cards`, if there is one.
template <class Cards, class Projection>
std::optional<int> CheapestRecruit(const Cards& cards, Projection card_of) {
  std::optional<int> cheapest;
  for (const auto& each : cards) {
    const CardData* card = card_of(each);
    if (!card || !IsRecruitable(*card)) continue;
    cheapest = std::min(cheapest.value_or(CardPrice(card->Camp)), CardPrice(card->Camp));
  }
  return cheapest;
}

// Nobody on the field or the bench, no offer to recruit that the coins pay for, and too few coins
// for a refresh to deal one that the rest would pay for: nothing at all can be done but to start
// again.
bool IsStranded(const PlacementManager& board) {
  if (host::AnyWithTag(kHeroTag)) return false;
  const int coins = board.CurrentCion;
  const std::optional<int> on_offer =
      CheapestRecruit(host::FindComponents<CardInformation>(),
                      [](const CardInformation* offer) { return offer->card(); });
  if (on_offer && *on_offer <= coins) return false;
  const SOData_Card* table = DataManager::Instance()->SOData_Card.get();
  if (!table) return true;
  const std::optional<int> in_table =
      CheapestRecruit(table->CardDataList, [](const CardData& card) { return &card; });
  return !in_table || coins - shop::kRefreshPrice < *in_table;
}

std::string_view Hint() {
  const GamePlayManager& battle = *GamePlayManager::Instance();
  const PlacementManager& board = *PlacementManager::Instance();
  if (battle.GetGamePlayState() == GamePlayState::Over) {
    return "点右上角的暂停键，再点「返回主菜单」";
  }
  if (!battle.IsInStart && IsStranded(board)) {
    return "无将可用，金币不足：点右上角的暂停键，再点「重新开始」";
  }
  if (board.IsPlacement) {
    return IsPropCard(board.SelectCardName) ? "点击一名武将，为其装备这件道具；点别处取消"
                                            : "点击绿色格子或左侧备战席，放下武将；点别处取消";
  }
  if (battle.CurrentSelectMoveingHero) return "拖到同名武将身上可合成升级，拖到右下角可出售";
  if (battle.IsInStart) return "敌军正在列阵，稍后即可招募……";
  if (CountFieldedHeroes() > 0) return "拖动武将来布阵、合成或出售；备好后点「开始战斗」";
  return battle.UsedCardList.empty() ? "先点右侧的一张卡牌，再点绿色格子，招募武将上阵"
                                     : "备战席上的武将不会出战，把他们拖到绿色格子上";
}

}  // namespace

void PreparationHint::LateUpdate() { object().Get<host::Label>().text = Hint(); }
