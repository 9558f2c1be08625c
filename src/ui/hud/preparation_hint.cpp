#include "ui/hud/preparation_hint.h"

#include <string_view>

#include "battle/board/placement_manager.h"
#include "battle/flow/game_play_manager.h"
#include "battle/rules.h"
#include "battle/units/props.h"
#include "host/label.h"

namespace {

std::string_view Hint() {
  const GamePlayManager& battle = *GamePlayManager::Instance();
  const PlacementManager& board = *PlacementManager::Instance();
  if (battle.GetGamePlayState() == GamePlayState::Over) {
    return "点右上角的暂停键，再点「返回主菜单」";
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
