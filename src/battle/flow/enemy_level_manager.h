// The wave spawner: at each preparation phase it replaces the last wave with this level's.
#pragma once

#include <string_view>
#include <vector>

#include "core/tables.h"
#include "framework/singleton.h"
#include "framework/vesk_event.h"

class EnemyLevelManager final : public host::Component, public WithInstance<EnemyLevelManager> {
 public:
  void Awake() override;
  void Start() override { RegisterEvent(); }
  void OnHandleEventMessage(const IEventMessage& message);

  void UpdateEnemyLevel();

  // Places up to `count` enemies of one card, each on a random cell of the enemy side. Those of
  // one call never share a cell; those of different calls may.
  void PlaceResource(int count, std::string_view characterName);

  void Spawn_Enemy(host::Vec3 spawn_point, std::string_view enemy_name);

 private:
  void RegisterEvent();

  const host::Template* _gameobject = nullptr;
  std::vector<host::Handle<host::Object>> _gameobjectList;
  host::Handle<SOData_Enemy> _data_Enemy;
  host::Handle<SOData_Level> _data_Level;
};
