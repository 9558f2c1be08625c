// The one place from which the game reads its tables: `DataManager::Instance()->SOData_Card`.
#pragma once

#include "core/tables.h"
#include "framework/singleton.h"

class DataManager final : public Singleton<DataManager>, public Tables {
 public:
  bool isSL = false;  // Battles start with more coins.

  void InitializeManager();
};
