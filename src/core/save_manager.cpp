/*
 * Keeps the player's progress in four separate saves: the shop with its coins, the maps, the
 * achievements and the sound settings. A change loads the whole save, alters that copy and hands
 * it back to SaveData; without the last step the change is lost. InitializeData supplies the
 * starting contents, which for the first three come from the tables of DataManager. A name or id
 * that matches no row changes nothing.
 */
#include "core/save_manager.h"

#include <algorithm>

#include "core/data_manager.h"
#include "core/row_ranges.h"
#include "core/saturating.h"

namespace {

// Returns a copy instead of FindRow's pointer, so the result does not depend on how long the
// loaded rows live.
template <class Row, class Field, class Key>
std::optional<Row> CopyOfRow(const std::vector<Row>& rows, Field field, const Key& key) {
  const Row* row = FindRow(rows, field, key);
  return row ? std::optional(*row) : std::nullopt;
}

}  // namespace

void SaveData_Shop::Describe(host::Fields& field) {
  field("shopItems", shopItems);
  field("currentCoins", currentCoins, row_range::kTally);
}

void SaveData_Map::Describe(host::Fields& field) {
  field("maps", maps);
  field("currentUnlockedMaxLevelIndex", currentUnlockedMaxLevelIndex, row_range::kTally);
}

void SaveData_Achievement::Describe(host::Fields& field) {
  field("AchievementDataList", AchievementDataList);
}

void SaveData_Other::Describe(host::Fields& field) {
  field("MusicSoundOff_BGM", MusicSoundOff_BGM);
  field("MusicSoundOff_SFX", MusicSoundOff_SFX);
  constexpr host::Range<float> kVolume{0, 1};  // As the sliders give it.
  field("MusicVolume_BGM", MusicVolume_BGM, kVolume);
  field("MusicVolume_SFX", MusicVolume_SFX, kVolume);
}

void SaveManager_Shop::Awake() {
  // Assigned before the base's Awake, so that the table is in place if InitializeData is called
  // from there. The map and achievement managers keep the same order.
  data_StoreData = DataManager::Instance()->SOData_Shop;
  BaseSaveManager::Awake();
}

bool SaveManager_Shop::InitializeData(SaveData_Shop& data) const {
  // Without the table, false is returned and `data` is left untouched.
  if (!data_StoreData) return false;
  data.shopItems = data_StoreData->ShopItems;
  data.currentCoins = initialCoins;
  return true;
}

void SaveManager_Shop::SaveCoinCount(int coinCount) {
  SaveData_Shop data = LoadData();
  data.currentCoins = coinCount;
  SaveData(data);
}

void SaveManager_Shop::SetData_IncreaseCurrentCoin(int amount) {
  SaveCoinCount(SaturatingAdd(GetData_CurrentCoins(), amount));
}

void SaveManager_Shop::SetData_DecreaseCurrentCoin(int amount) {
  // Spending 50 out of 30 coins gives -20, which is saved as 0. This does not refuse a cost that
  // is too high; SetData_PurchaseShopItem does.
  SaveCoinCount(std::max(0, SaturatingSubtract(GetData_CurrentCoins(), amount)));
}

std::optional<ShopItemData> SaveManager_Shop::GetData_StroeItemData(
    std::string_view itemName) const {
  return CopyOfRow(LoadData().shopItems, &ShopItemData::Name, itemName);
}

void SaveManager_Shop::SetData_PurchaseShopItem(std::string_view itemName) {
  SaveData_Shop data = LoadData();
  ShopItemData* item = FindRow(data.shopItems, &ShopItemData::Name, itemName);
  // An unknown item, one already bought and one that costs too much all end here, with nothing
  // saved and no word to the caller. A price equal to the coins held is accepted and leaves 0.
  if (!item || item->IsPurchased || data.currentCoins < item->Price) return;

  item->IsPurchased = true;
  data.currentCoins = SaturatingSubtract(data.currentCoins, item->Price);
  // The purchase and the payment go into one save, so neither is stored without the other.
  SaveData(data);
}

void SaveManager_Map::Awake() {
  data_MapData = DataManager::Instance()->SOData_Map;
  BaseSaveManager::Awake();
}

bool SaveManager_Map::InitializeData(SaveData_Map& data) const {
  if (!data_MapData) return false;
  data.maps = data_MapData->mapDatas;
  return true;
}

std::optional<GameMapData> SaveManager_Map::GetData_MapDataByID(int id) const {
  return CopyOfRow(LoadData().maps, &GameMapData::Id, id);
}

std::optional<GameMapData> SaveManager_Map::GetData_MapDataByName(std::string_view mapName) const {
  return CopyOfRow(LoadData().maps, &GameMapData::MapName, mapName);
}

// If A leads to B, the first win on an unlocked A raises the index by 1, marks A complete and
// unlocks B. Winning A again finds IsUnlock false, so the index stays and only a higher score
// changes A.
void SaveManager_Map::SetData_CompleteLevel(std::string_view mapName, int score) {
  SaveData_Map data = LoadData();
  GameMapData* map = FindRow(data.maps, &GameMapData::MapName, mapName);
  if (!map) return;

  // Must be read before the flag is cleared below, or the index would never rise.
  if (map->IsUnlock) {
    data.currentUnlockedMaxLevelIndex = SaturatingAdd(data.currentUnlockedMaxLevelIndex, 1);
  }
  map->IsUnlock = false;
  map->IsComplete = true;
  map->HighestScore = std::max(map->HighestScore, score);

  for (const std::string& name : map->NextMaps) {
    GameMapData* next = FindRow(data.maps, &GameMapData::MapName, name);
    // A completed map keeps its state. This also covers a map that lists itself, since it was
    // marked complete above.
    if (!next || next->IsComplete) continue;
    next->IsLocked = false;
    next->IsUnlock = true;
  }
  SaveData(data);
}

void SaveManager_Achievement::Awake() {
  accomplishmentDataList = DataManager::Instance()->SOData_Achievement;
  BaseSaveManager::Awake();
}

bool SaveManager_Achievement::InitializeData(SaveData_Achievement& data) const {
  if (!accomplishmentDataList) return false;
  data.AchievementDataList = accomplishmentDataList->AchievementDataList;
  return true;
}

std::optional<AchievementData> SaveManager_Achievement::GetData_AccomplishmentData(
    std::string_view accomplishmentName) const {
  return CopyOfRow(LoadData().AchievementDataList, &AchievementData::Name, accomplishmentName);
}

int SaveManager_Achievement::GetData_CurrentAccomplishmentScore(
    std::string_view accomplishmentName) const {
  const std::optional<AchievementData> entry = GetData_AccomplishmentData(accomplishmentName);
  // An unknown name gives 0, the same as an achievement without progress.
  return entry ? entry->currentScore : 0;
}

void SaveManager_Achievement::SetData_AccomplishmentScore_Increase(
    std::string_view accomplishmentName, int amount) {
  ChangeScore(accomplishmentName, &AchievementData::IncreaseScore, amount);
}

void SaveManager_Achievement::SetData_AccomplishmentScore_Decrease(
    std::string_view accomplishmentName, int amount) {
  ChangeScore(accomplishmentName, &AchievementData::DecreaseScore, amount);
}

// Shared by the increase and the decrease, which differ only in the member function passed as
// `change`. That function also updates the tier flags, so score and flags are saved together.
void SaveManager_Achievement::ChangeScore(std::string_view name,
                                          void (AchievementData::*change)(int), int amount) {
  SaveData_Achievement data = LoadData();
  AchievementData* entry = FindRow(data.AchievementDataList, &AchievementData::Name, name);
  if (!entry) return;

  (entry->*change)(amount);
  SaveData(data);
}

bool SaveManager_Other::InitializeData(SaveData_Other& data) const {
  // The starting settings are the defaults of the struct; no table is needed, so this cannot fail
  // for want of one.
  data = {};
  return true;
}

void SaveManager_Other::SetData(const std::function<void(SaveData_Other&)>& updateAction) {
  SaveData_Other data = LoadData();
  // Several settings can be changed in one save. An empty function throws here, before anything is
  // saved.
  updateAction(data);
  SaveData(data);
}

// The first three managers read their tables from DataManager in Awake, so it must hold them by
// the time that runs.
void SaveManager::InitializeManager() {
  CreateManager(Shop, "[Shop]");
  CreateManager(Map, "[Map]");
  CreateManager(Achievement, "[Achievement]");
  CreateManager(Other, "[Other]");
}
