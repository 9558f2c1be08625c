// Picks a kind of object by weight and takes a copy of it from the pools.
#pragma once

#include <cstddef>
#include <span>

#include "core/tables.h"
#include "framework/singleton.h"

struct ProbabilitySystem {
  // An index, with a chance in proportion to its weight; -1 unless the weights add up to above 0.
  static int WeightedRandomCalculation(std::span<const float> objectWeight);
};

class SpawnManager : public Singleton<SpawnManager> {
 public:
  void InitializeManager();

  // Puts one column of weights in force. A row that lacks it is reported and keeps its weight.
  void ModifyGenerateProbability(std::size_t index);

  // Null when there is nothing to pick from.
  host::Object* SpawnObjectBasedOnProbability(host::Vec3 spawnPosition);

 protected:
  std::span<ObjectSpawnData> ObjectSpawnDataList;  // The table's own rows.

 private:
  host::Handle<SOData_ObjectSpawn> _soData_ObjectSpawn;
};
