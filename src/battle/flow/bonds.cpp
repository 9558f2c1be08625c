// The six bonds, which hold while certain heroes are in play together.

#include <optional>

#include "battle/flow/game_play_manager.h"
#include "battle/name_rule.h"
#include "battle/units/character_data.h"
#include "core/messages.h"

namespace {

// One row of the bond table. `flag` points to the GamePlayManager member that the check writes,
// and an empty cooldownFactor means the bond leaves cooldowns alone.
struct Bond {
  bool GamePlayManager::*flag;
  NameList members;
  std::optional<float> cooldownFactor;
};

constexpr Bond kBonds[] = {
    {&GamePlayManager::IsPartner_三国鼎立, {"曹操", "刘备", "孙权"}, 0.8f},
    {&GamePlayManager::IsPartner_红颜劫, {"貂蝉", "甄洛", "王昭君"}},
    {&GamePlayManager::IsPartner_江东双壁, {"孙策", "周瑜"}},
    {&GamePlayManager::IsPartner_宿命对决, {"诸葛亮", "司马懿"}, 0.7f},
    {&GamePlayManager::IsPartner_官渡双雄, {"曹操", "袁绍"}},
    {&GamePlayManager::IsPartner_桃园结义, {"刘备", "关羽", "张飞"}},
};

using Heroes = std::vector<host::Handle<CharacterData>>;

// Wants at least one hero for each member, matched by part of the name. It dereferences the
// handles unchecked, so the empty ones must be gone from the list.
bool Holds(const Bond& bond, const Heroes& heroes) {
  return std::ranges::all_of(bond.members, [&](std::string_view member) {
    return std::ranges::any_of(heroes,
                               [&](const auto& hero) { return hero->NameContains(member); });
  });
}

// Always from the row, so that checking again does not compound the cut.
void CutCooldowns(const NameList& members, float factor, const Heroes& heroes) {
  for (const auto& hero : heroes) {
    if (std::ranges::any_of(members, [&](auto member) { return hero->NameContains(member); })) {
      // With a factor of 0.8, a row value of 10 gives 8 at every check, not 8 and then 6.4. Should
      // two factors reach one hero, the later row of the table would win.
      hero->Card().ActiveSkillCd = hero->Row().ActiveSkillCd * factor;
    }
  }
}

}  // namespace

void GamePlayManager::AddCardToUseList(CharacterData& data) {
  UsedCardList.emplace_back(&data);
  CheckUsedCardList();
}

void GamePlayManager::RemoveCardToUseList(const CharacterData& data) {
  std::erase(UsedCardList, &data);
  CheckUsedCardList();
}

void GamePlayManager::CheckUsedCardList() {
  // Has to come first, because Holds and CutCooldowns use every handle that is left.
  std::erase_if(UsedCardList, [](const auto& hero) { return !hero; });

  for (const Bond& bond : kBonds) {
    this->*bond.flag = Holds(bond, UsedCardList);
    if (this->*bond.flag && bond.cooldownFactor) {
      CutCooldowns(bond.members, *bond.cooldownFactor, UsedCardList);
    }
  }
  // A second pass, so that all six flags are up to date before the first message goes out. Each
  // check sends one message for every bond that holds, including those that held before.
  for (const Bond& bond : kBonds) {
    if (this->*bond.flag) VeskEGamePlay::ReadyState_Havejb::SendEventMessage();
  }
}
