// Ready copies of templates. A copy is free while it is inactive: switch it off to give it back.
#pragma once

#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "core/tables.h"
#include "framework/singleton.h"
#include "host/library.h"

class ObjectPool {
 public:
  const host::Template* prefab = nullptr;
  int size = 1;  // How many copies are made at set-up.

  const host::Template* Prefab() const { return prefab; }
  int Size() const { return size; }
  int RuntimeSize() const { return static_cast<int>(queue.size()); }

  void Initialize(host::Object& copies_parent);

  // An active copy. What is not given stays as the copy's last user left it.
  host::Object& PreparedObject(std::optional<host::Vec3> position = {},
                               std::optional<host::Quat> rotation = {},
                               std::optional<host::Vec3> localScale = {});

 private:
  host::Object& Copy() const;
  host::Object& AvailableObject();

  std::deque<host::Handle<host::Object>> queue;  // The one handed out longest ago comes first.
  host::Handle<host::Object> parent;
};

class ObjectPoolManager final : public Singleton<ObjectPoolManager> {
 public:
  void InitializeManager();
  void Initialize_FromDataTable();
  void Initialize_Manual() {}
  // A pool takes the place of an earlier one of the same template.
  void Initialize(const std::vector<ObjectPool>& pools);

  // Warns of each pool that has outgrown its size.
  static void CheckPoolSize(std::span<const ObjectPool> pools);

  // Throws when the template has no pool.
  host::Object& GetObject(const host::Template* prefab, std::optional<host::Vec3> position = {},
                          std::optional<host::Quat> rotation = {},
                          std::optional<host::Vec3> localScale = {});

 private:
  void AddPool(ObjectPool pool);

  host::Handle<SOData_ObjectPoolElement> _soData_ObjectPoolElementDatas;
  std::span<const ObjectPoolElementData> _objectPoolelEmentList;
};
