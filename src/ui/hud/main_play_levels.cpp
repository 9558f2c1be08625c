/*
 * Shows the progress through the levels as two pages of icons, each icon carrying a selected and a
 * completed marker. RestLevelIconList clears the markers at start-up; after that, Set picks the
 * visible page and Com moves the selection on from a finished level. Levels count from 1 and icons
 * from 0, so each lookup subtracts 1.
 */
#include "battle/flow/game_play_manager.h"
#include "host/log.h"
#include "ui/hud/play_state_main_play.h"

namespace {

// Among an icon's children.
constexpr std::size_t kSelectedMarker = 0;
// An icon that has children therefore needs at least three of them.
constexpr std::size_t kCompletedMarker = 2;

// Null for an index off the page: with 8 icons, 7 is the last one, while 8 and -1 give null.
host::Object* IconAt(const host::Object& page, int index) {
  const auto place = static_cast<std::size_t>(index);
  return index >= 0 && place < page.child_count() ? &page.child(place) : nullptr;
}

int CurrentLevel() { return GamePlayManager::Instance()->CurrentGameLevel; }

}  // namespace

void PlayState_MainPlay::InitializeLevelIcons() {
  LevelList_1_8 = &Panel().At("P_Finghting/P_进度条/LevelList_1_8");
  LevelList_9_16 = &Panel().At("P_Finghting/P_进度条/LevelList_9_16");
  RestLevelIconList();
  LevelList_9_16->SetActive(false);
}

void PlayState_MainPlay::RestLevelIconList() {
  for (const host::Object* page : {LevelList_1_8, LevelList_9_16}) {
    for (host::Object* icon : page->children()) {
      // An icon without children has no markers to switch, and child() would be asked for one that
      // does not exist.
      if (icon->child_count() == 0) continue;
      SetLevelCompleteCoin(*icon, false);
      SetLevelSelectCoin(*icon, false);
    }
  }

  const int index = CurrentLevel() - 1;
  if (host::Object* icon = IconAt(*LevelList_1_8, index)) {
    SetLevelSelectCoin(*icon, true);
  } else {
    host::log::Warning("当前关卡索引超出范围: {}", index);
  }
}

void PlayState_MainPlay::Set() {
  const int level = CurrentLevel();
  LevelList_1_8->SetActive(level <= kLevelsPerEra);
  LevelList_9_16->SetActive(level > kLevelsPerEra);
  // Com looks for the next icon on the finished level's own page only, so it cannot select the
  // first icon of the second page; that is done here.
  if (level == kFirstLevelOfSecondEra) SetLevelSelectCoin(LevelList_9_16->child(0), true);
}

void PlayState_MainPlay::Com(int gameLevel) {
  const bool first_page = gameLevel <= kLevelsPerEra;
  const host::Object& page = first_page ? *LevelList_1_8 : *LevelList_9_16;
  // With 8 levels per era, level 3 is index 2 of the first page and level 10 is index 10 - 1 - 8 =
  // 1 of the second.
  const int index = gameLevel - 1 - (first_page ? 0 : kLevelsPerEra);

  if (host::Object* completed = IconAt(page, index)) {
    SetLevelCompleteCoin(*completed, true);
    SetLevelSelectCoin(*completed, false);
  }
  if (host::Object* next = IconAt(page, index + 1)) SetLevelSelectCoin(*next, true);
}

void PlayState_MainPlay::SetLevelSelectCoin(host::Object& parent, bool isActive) {
  parent.child(kSelectedMarker).SetActive(isActive);
}

void PlayState_MainPlay::SetLevelCompleteCoin(host::Object& parent, bool isActive) {
  parent.child(kCompletedMarker).SetActive(isActive);
}
