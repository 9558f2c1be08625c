/*
 * Picks a row of the spawn table at random, by weight, and hands out a pooled copy of its prefab.
 * InitializeManager has to run first: it takes the table from DataManager and puts column 0 of the
 * weights in force. ModifyGenerateProbability can switch to another column later, and
 * SpawnObjectBasedOnProbability gathers the weights in force afresh for each draw.
 */
#include "core/spawn_manager.h"

#include <numeric>
#include <vector>

#include "core/data_manager.h"
#include "core/object_pool.h"
#include "host/assets.h"
#include "host/log.h"
#include "host/random.h"

int ProbabilitySystem::WeightedRandomCalculation(std::span<const float> objectWeight) {
  if (objectWeight.empty()) {
    host::log::Warning("权重数组为空！");
    return -1;
  }
  const float total = std::accumulate(objectWeight.begin(), objectWeight.end(), 0.f);
  if (total <= 0) {
    host::log::Warning("总权重必须大于零！");
    return -1;
  }

  const float drawn = host::random::Rules().Float(0, total);
  const int last = static_cast<int>(objectWeight.size()) - 1;
  float sum = 0;
  // The last index is left out of the loop and takes whatever remains, so rounding in the sums
  // cannot leave a draw without an answer. With weights 1, 3 and 6, a draw of 2.5 is not below 1
  // but is below 4, which gives index 1.
  for (int index = 0; index < last; ++index) {
    sum += objectWeight[index];
    if (drawn < sum) return index;
  }
  return last;
}

void SpawnManager::InitializeManager() {
  _soData_ObjectSpawn = DataManager::Instance()->SOData_ObjectSpawn;
  if (_soData_ObjectSpawn) ObjectSpawnDataList = _soData_ObjectSpawn->ObjectSpawnDataList;
  ModifyGenerateProbability(0);
}

void SpawnManager::ModifyGenerateProbability(std::size_t index) {
  for (ObjectSpawnData& row : ObjectSpawnDataList) {
    if (index < row.SpawnProbabilities.size()) {
      row.CurrentSpawnProbability = row.SpawnProbabilities[index];
    } else {
      host::log::Error("{}: spawn \"{}\": there is no SpawnProbabilities[{}]",
                       host::assets::JsonFile(PackagedTablePath<SOData_ObjectSpawn>()).string(),
                       host::Excerpt(row.Name), index);
    }
  }
}

host::Object* SpawnManager::SpawnObjectBasedOnProbability(host::Vec3 spawnPosition) {
  std::vector<float> weights(ObjectSpawnDataList.size());
  std::ranges::transform(ObjectSpawnDataList, weights.begin(),
                         &ObjectSpawnData::CurrentSpawnProbability);
  const int index = ProbabilitySystem::WeightedRandomCalculation(weights);
  if (index < 0) return nullptr;

  const host::Template* prefab = host::FindTemplate(ObjectSpawnDataList[index].ObjectPrefab.path);
  return &ObjectPoolManager::Instance()->GetObject(prefab, spawnPosition);
}
