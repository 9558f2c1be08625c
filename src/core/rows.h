// The rows of every table but the card table. Maps, shop items and achievements are also saved.
#pragma once

#include <algorithm>
#include <ranges>
#include <string>
#include <vector>

#include "core/row_ranges.h"
#include "host/audio_source.h"
#include "host/records.h"

// The first row whose `field` equals `key`, or null.
template <class Rows, class Field, class Key>
auto* FindRow(Rows& rows, Field field, const Key& key) {
  const auto found = std::ranges::find(rows, key, field);
  return found == rows.end() ? nullptr : &*found;
}

// Enemy units take their values from the card table, not from these rows.
struct Enemy_Data {
  int ID = 0;
  std::string Enemy_Name;
  float speed = 0;
  float Health = 0;
  float Attack_Value = 0;
  float Attack_Speed = 0;
  float Attack_range = 0;
  float Skill_Damage = 0;
  float Skill_CD = 0;
  float Skill_Duration = 0;
  float Skill_Range = 0;
  float X = 0;
  float Y = 0;
  bool Skill_add_effect = false;

  void Describe(host::Fields& field);
};

// How many of each troop a level's wave has.
struct Level_Data {
  // For the table and its import alike. No count can exceed the 64 cells of the board.
  static constexpr host::Range<int> kCountRange{0, 64};

  int level_ID = 0;
  std::string level_name;
  int S_黄巾_长枪兵_锄头 = 0;
  int S_黄巾_长枪兵 = 0;
  int S_黄巾_弓兵 = 0;
  int S_黄巾_投石兵 = 0;
  int S_黄巾_盾兵 = 0;
  int S_西凉_长枪兵 = 0;
  int S_西凉_弓兵 = 0;
  int S_西凉_死士 = 0;
  int S_西凉_盾兵 = 0;
  int S_西凉_投石兵 = 0;
  int BOSS张角 = 0;
  int BOSS董卓 = 0;
  int R_树林地块数量 = 0;
  int R_营帐地块数量 = 0;
  int R_村镇地块数量 = 0;

  void Describe(host::Fields& field);
  bool operator==(const Level_Data&) const = default;
};

struct GameMapData {
  GameMapData() = default;
  GameMapData(std::string name, std::vector<std::string> nextLevels);  // A locked map.

  int Id = 0;
  std::string MapName;
  std::vector<std::string> NextMaps;  // The names of the maps that completing this one unlocks.
  bool IsLocked = false;
  bool IsUnlock = false;
  bool IsComplete = false;
  int HighestScore = 0;
  bool IsGetBounty = false;

  void Describe(host::Fields& field);
};

struct ShopItemData {
  int Index = 0;
  std::string Name;
  int Price = 0;
  std::string Description;
  bool IsPurchased = false;
  host::Sprite Image;

  void Describe(host::Fields& field);
};

struct AchievementData {
  int Index = 0;
  std::string Name;
  std::string Description;
  int currentScore = 0;
  int levelScore_1 = 0;
  int levelScore_2 = 0;
  int levelScore_3 = 0;
  bool unlocked_Level_1 = false;
  bool unlocked_Level_2 = false;
  bool unlocked_Level_3 = false;
  host::Sprite image_Level_0;
  host::Sprite image_Level_1;
  host::Sprite image_Level_2;
  host::Sprite image_Level_3;

  void IncreaseScore(int amount);
  void DecreaseScore(int amount);  // Not below 0.
  // Leaves only the highest tier that the score reaches; below the first, the flags stay.
  void UpdateTrophyStatus();

  void Describe(host::Fields& field);
};

enum class AudioType { SFX, BGM };
host::Names NamesOf(AudioType);

struct AudioData {
  int id = 0;
  std::string audioCliName;
  host::Clip audioClip;
  float volume = 1;  // Only the music rotation heeds it.

  void Describe(host::Fields& field);
};

struct AudioDataList {
  std::string audioListName;
  AudioType audioType = AudioType::SFX;
  std::vector<AudioData> audioDataList;
  host::Handle<host::AudioSource> audio;  // Assigned by the audio manager at launch.

  void Describe(host::Fields& field);
};

enum class ObjectPoolElementType { VFX, WeaponAttackRange, Enemy };
host::Names NamesOf(ObjectPoolElementType);

struct ObjectPoolElementData {
  int id = 0;
  ObjectPoolElementType type = ObjectPoolElementType::VFX;
  std::string name;
  host::TemplateRef prefab;
  int initialSize = 0;

  void Describe(host::Fields& field);
};

struct ObjectSpawnData {
  int Id = 0;
  std::string Name;
  host::TemplateRef ObjectPrefab;
  float CurrentSpawnProbability = 0;  // The one of the weights below that is in force.
  std::vector<float> SpawnProbabilities;

  void Describe(host::Fields& field);
};
