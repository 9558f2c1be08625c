/*
 * Lists the fields of each table row under their names, with the range that a number must keep to,
 * and gives the enums their names. A Describe method passes its members to host::Fields one after
 * another. The achievement row also has behaviour: both score changes end in UpdateTrophyStatus,
 * so the tier flags follow the score.
 */
#include "core/rows.h"

#include <utility>

#include "core/row_ranges.h"
#include "core/saturating.h"

// The ranges of every row below are what the game can live with; an edited table is held to them.

void Enemy_Data::Describe(host::Fields& field) {
  field("ID", ID, row_range::kId);
  field.Label("Enemy_Name", Enemy_Name);
  field("speed", speed, {0, 10});
  field("Health", Health, {0, 10'000});
  field("Attack_Value", Attack_Value, {0, 1'000});
  field("Attack_Speed", Attack_Speed, {0, 10});
  field("Attack_range", Attack_range, {0, 100});
  field("Skill_Damage", Skill_Damage, {0, 1'000});
  field("Skill_CD", Skill_CD, {0, 600});
  field("Skill_Duration", Skill_Duration, {0, 60});
  field("Skill_Range", Skill_Range, {0, 100});
  field("X", X, {-100, 100});
  field("Y", Y, {-100, 100});
  field("Skill_add_effect", Skill_add_effect);
}

void Level_Data::Describe(host::Fields& field) {
  field("level_ID", level_ID, row_range::kId);
  field.Label("level_name", level_name);
  field("S_黄巾_长枪兵_锄头", S_黄巾_长枪兵_锄头, kCountRange);
  field("S_黄巾_长枪兵", S_黄巾_长枪兵, kCountRange);
  field("S_黄巾_弓兵", S_黄巾_弓兵, kCountRange);
  field("S_黄巾_投石兵", S_黄巾_投石兵, kCountRange);
  field("S_黄巾_盾兵", S_黄巾_盾兵, kCountRange);
  field("S_西凉_长枪兵", S_西凉_长枪兵, kCountRange);
  field("S_西凉_弓兵", S_西凉_弓兵, kCountRange);
  field("S_西凉_死士", S_西凉_死士, kCountRange);
  field("S_西凉_盾兵", S_西凉_盾兵, kCountRange);
  field("S_西凉_投石兵", S_西凉_投石兵, kCountRange);
  field("BOSS张角", BOSS张角, kCountRange);
  field("BOSS董卓", BOSS董卓, kCountRange);
  field("R_树林地块数量", R_树林地块数量, kCountRange);
  field("R_营帐地块数量", R_营帐地块数量, kCountRange);
  field("R_村镇地块数量", R_村镇地块数量, kCountRange);
}

// The members not named here keep their defaults, so the Id is 0 until someone sets it. A
// default-constructed map, by contrast, is not locked.
GameMapData::GameMapData(std::string name, std::vector<std::string> nextLevels)
    : MapName(std::move(name)), NextMaps(std::move(nextLevels)), IsLocked(true) {}

void GameMapData::Describe(host::Fields& field) {
  field("Id", Id, row_range::kId);
  field.Label("MapName", MapName);
  field("NextMaps", NextMaps);
  field("IsLocked", IsLocked);
  field("IsUnlock", IsUnlock);
  field("IsComplete", IsComplete);
  field("HighestScore", HighestScore, row_range::kScore);
  field("IsGetBounty", IsGetBounty);
}

void ShopItemData::Describe(host::Fields& field) {
  field("Index", Index, row_range::kId);
  field.Label("Name", Name);
  field("Price", Price, {0, 1'000'000});
  field("Description", Description);
  field("IsPurchased", IsPurchased);
  field("Image", Image);
}

void AchievementData::IncreaseScore(int amount) {
  // A sum past the int limit stops there: 1,000,000,000 plus 2,000,000,000 gives 2,147,483,647
  // instead of overflowing.
  currentScore = SaturatingAdd(currentScore, amount);
  UpdateTrophyStatus();
}

void AchievementData::DecreaseScore(int amount) {
  // Taking 8 from a score of 5 gives -3, which is stored as 0.
  currentScore = std::max(0, SaturatingSubtract(currentScore, amount));
  UpdateTrophyStatus();
}

// The tiers are tried from lowest to highest, and each one reached replaces the one before, so the
// order of the calls decides the result. With thresholds 10, 20 and 30, a score of 25 sets tier 1,
// then tier 2 in its place, and stops short of tier 3. If the score then drops to 15, tier 1 is
// set again and tier 2 cleared; at 5 no threshold is met, and tier 1 stays.
void AchievementData::UpdateTrophyStatus() {
  const auto try_tier = [this](bool& unlocked, int threshold) {
    if (unlocked || currentScore < threshold) return;
    unlocked_Level_1 = unlocked_Level_2 = unlocked_Level_3 = false;
    // `unlocked` refers to one of the three flags just cleared, so it must be set after them.
    unlocked = true;
  };
  try_tier(unlocked_Level_1, levelScore_1);
  try_tier(unlocked_Level_2, levelScore_2);
  try_tier(unlocked_Level_3, levelScore_3);
}

void AchievementData::Describe(host::Fields& field) {
  field("Index", Index, row_range::kId);
  field.Label("Name", Name);
  field("Description", Description);
  field("currentScore", currentScore, row_range::kScore);
  field("levelScore_1", levelScore_1, row_range::kScore);
  field("levelScore_2", levelScore_2, row_range::kScore);
  field("levelScore_3", levelScore_3, row_range::kScore);
  field("unlocked_Level_1", unlocked_Level_1);
  field("unlocked_Level_2", unlocked_Level_2);
  field("unlocked_Level_3", unlocked_Level_3);
  field("image_Level_0", image_Level_0);
  field("image_Level_1", image_Level_1);
  field("image_Level_2", image_Level_2);
  field("image_Level_3", image_Level_3);
}

host::Names NamesOf(AudioType) {
  // The names stand in the order of the enumerators. The array is static so that it outlives the
  // call.
  static constexpr std::string_view kNames[] = {"SFX", "BGM"};
  return kNames;
}

void AudioData::Describe(host::Fields& field) {
  field("id", id, row_range::kId);
  field.Label("audioCliName", audioCliName);
  field("audioClip", audioClip);
  field("volume", volume, {0, 1});
}

// `audio` is left out: it is a handle to a live source, assigned at launch, not a value of the
// table.
void AudioDataList::Describe(host::Fields& field) {
  field.Label("audioListName", audioListName);
  field("audioType", audioType);
  field.Rows("audioDataList", audioDataList);
}

host::Names NamesOf(ObjectPoolElementType) {
  static constexpr std::string_view kNames[] = {"VFX", "WeaponAttackRange", "Enemy"};
  return kNames;
}

// An initialSize of 0 is allowed: the pool starts empty, and its first request makes the first
// copy.
void ObjectPoolElementData::Describe(host::Fields& field) {
  field("id", id, row_range::kId);
  field("type", type);
  field.Label("name", name);
  field("prefab", prefab);
  field("initialSize", initialSize, {0, 256});  // Each is a copy made at launch.
}

void ObjectSpawnData::Describe(host::Fields& field) {
  field("Id", Id, row_range::kId);
  field.Label("Name", Name);
  field("ObjectPrefab", ObjectPrefab);
  field("CurrentSpawnProbability", CurrentSpawnProbability, {0, 1'000'000});
  field("SpawnProbabilities", SpawnProbabilities, {0, 1'000'000});
}
