#include "core/rows.h"

#include <utility>

#include "core/saturating.h"

void Enemy_Data::Describe(host::Fields& field) {
  field("ID", ID);
  field("Enemy_Name", Enemy_Name);
  field("speed", speed);
  field("Health", Health);
  field("Attack_Value", Attack_Value);
  field("Attack_Speed", Attack_Speed);
  field("Attack_range", Attack_range);
  field("Skill_Damage", Skill_Damage);
  field("Skill_CD", Skill_CD);
  field("Skill_Duration", Skill_Duration);
  field("Skill_Range", Skill_Range);
  field("X", X);
  field("Y", Y);
  field("Skill_add_effect", Skill_add_effect);
}

void Level_Data::Describe(host::Fields& field) {
  field("level_ID", level_ID);
  field("level_name", level_name);
  field("S_黄巾_长枪兵_锄头", S_黄巾_长枪兵_锄头);
  field("S_黄巾_长枪兵", S_黄巾_长枪兵);
  field("S_黄巾_弓兵", S_黄巾_弓兵);
  field("S_黄巾_投石兵", S_黄巾_投石兵);
  field("S_黄巾_盾兵", S_黄巾_盾兵);
  field("S_西凉_长枪兵", S_西凉_长枪兵);
  field("S_西凉_弓兵", S_西凉_弓兵);
  field("S_西凉_死士", S_西凉_死士);
  field("S_西凉_盾兵", S_西凉_盾兵);
  field("S_西凉_投石兵", S_西凉_投石兵);
  field("BOSS张角", BOSS张角);
  field("BOSS董卓", BOSS董卓);
  field("R_树林地块数量", R_树林地块数量);
  field("R_营帐地块数量", R_营帐地块数量);
  field("R_村镇地块数量", R_村镇地块数量);
}

GameMapData::GameMapData(std::string name, std::vector<std::string> nextLevels)
    : MapName(std::move(name)), NextMaps(std::move(nextLevels)), IsLocked(true) {}

void GameMapData::Describe(host::Fields& field) {
  field("Id", Id);
  field("MapName", MapName);
  field("NextMaps", NextMaps);
  field("IsLocked", IsLocked);
  field("IsUnlock", IsUnlock);
  field("IsComplete", IsComplete);
  field("HighestScore", HighestScore);
  field("IsGetBounty", IsGetBounty);
}

void ShopItemData::Describe(host::Fields& field) {
  field("Index", Index);
  field("Name", Name);
  field("Price", Price);
  field("Description", Description);
  field("IsPurchased", IsPurchased);
  field("Image", Image);
}

void AchievementData::IncreaseScore(int amount) {
  currentScore = SaturatingAdd(currentScore, amount);
  UpdateTrophyStatus();
}

void AchievementData::DecreaseScore(int amount) {
  currentScore = std::max(0, SaturatingSubtract(currentScore, amount));
  UpdateTrophyStatus();
}

void AchievementData::UpdateTrophyStatus() {
  const auto try_tier = [this](bool& unlocked, int threshold) {
    if (unlocked || currentScore < threshold) return;
    unlocked_Level_1 = unlocked_Level_2 = unlocked_Level_3 = false;
    unlocked = true;
  };
  try_tier(unlocked_Level_1, levelScore_1);
  try_tier(unlocked_Level_2, levelScore_2);
  try_tier(unlocked_Level_3, levelScore_3);
}

void AchievementData::Describe(host::Fields& field) {
  field("Index", Index);
  field("Name", Name);
  field("Description", Description);
  field("currentScore", currentScore);
  field("levelScore_1", levelScore_1);
  field("levelScore_2", levelScore_2);
  field("levelScore_3", levelScore_3);
  field("unlocked_Level_1", unlocked_Level_1);
  field("unlocked_Level_2", unlocked_Level_2);
  field("unlocked_Level_3", unlocked_Level_3);
  field("image_Level_0", image_Level_0);
  field("image_Level_1", image_Level_1);
  field("image_Level_2", image_Level_2);
  field("image_Level_3", image_Level_3);
}

host::Names NamesOf(AudioType) {
  static constexpr std::string_view kNames[] = {"SFX", "BGM"};
  return kNames;
}

void AudioData::Describe(host::Fields& field) {
  field("id", id);
  field("audioCliName", audioCliName);
  field("audioClip", audioClip);
  field("volume", volume);
}

void AudioDataList::Describe(host::Fields& field) {
  field("audioListName", audioListName);
  field("audioType", audioType);
  field("audioDataList", audioDataList);
}

host::Names NamesOf(ObjectPoolElementType) {
  static constexpr std::string_view kNames[] = {"VFX", "WeaponAttackRange", "Enemy"};
  return kNames;
}

void ObjectPoolElementData::Describe(host::Fields& field) {
  field("id", id);
  field("type", type);
  field("name", name);
  field("prefab", prefab);
  field("initialSize", initialSize);
}

void ObjectSpawnData::Describe(host::Fields& field) {
  field("Id", Id);
  field("Name", Name);
  field("ObjectPrefab", ObjectPrefab);
  field("CurrentSpawnProbability", CurrentSpawnProbability);
  field("SpawnProbabilities", SpawnProbabilities);
}
