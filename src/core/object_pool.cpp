/*
 * Hands out ready copies of templates in rotation. InitializeManager takes the pool table from
 * DataManager, so that table must be set by then, and each usable row becomes a pool that AddPool
 * fills with inactive copies and files under its template. GetObject finds the pool by template
 * and lets it choose a copy, so a pool grows by one when its oldest copy is still in use. No call
 * gives a copy back: switching it off is enough.
 */
#include "core/object_pool.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "core/data_manager.h"
#include "core/resource_manager.h"
#include "host/assets.h"
#include "host/log.h"

namespace {

constexpr host::Vec3 kOutOfSight(-100, -100, -100);

auto& dictionary() { return host::PerRun<std::map<const host::Template*, ObjectPool>>(); }

}  // namespace

void ObjectPool::Initialize(host::Object& copies_parent) {
  queue.clear();
  // Set before the loop, because Copy dereferences it.
  parent = &copies_parent;
  for (int i = 0; i < size; ++i) queue.emplace_back(&Copy());
}

host::Object& ObjectPool::Copy() const {
  host::Object& copy = ResourceManager::Instance()->InstantiateObject(prefab, &*parent);
  copy.SetActive(false);
  return copy;
}

// Only the head is looked at, even when a copy further back is free.
host::Object& ObjectPool::AvailableObject() {
  // A user may have destroyed its copy instead of giving it back.
  while (!queue.empty() && (!queue.front() || queue.front()->doomed())) queue.pop_front();

  // With copies A and B both handed out, the queue is A, B. If B is then freed while A stays
  // active, the next request makes C and the queue becomes A, B, C.
  const bool reuse = !queue.empty() && !queue.front()->active_self();
  host::Object& copy = reuse ? *queue.front() : Copy();
  if (reuse) queue.pop_front();
  queue.emplace_back(&copy);
  return copy;
}

host::Object& ObjectPool::PreparedObject(std::optional<host::Vec3> position,
                                         std::optional<host::Quat> rotation,
                                         std::optional<host::Vec3> localScale) {
  // The copy is already back in the queue here, so being active is what marks it as taken. In a
  // pool of one it is also the head, and the next request must build another.
  host::Object& copy = AvailableObject();
  copy.SetActive(true);
  if (position) copy.SetPosition(*position);
  if (rotation) copy.SetRotation(*rotation);
  if (localScale) copy.local_scale = *localScale;
  return copy;
}

void ObjectPoolManager::InitializeManager() {
  _soData_ObjectPoolElementDatas = DataManager::Instance()->SOData_ObjectPoolElement;
  Initialize_FromDataTable();
}

void ObjectPoolManager::Initialize_FromDataTable() {
  if (!_soData_ObjectPoolElementDatas) return;

  _objectPoolelEmentList = _soData_ObjectPoolElementDatas->ObjectPoolelEmentList;
  const std::string file =
      host::assets::JsonFile(PackagedTablePath<SOData_ObjectPoolElement>()).string();
  for (const ObjectPoolElementData& row : _objectPoolelEmentList) {
    ObjectPool pool;
    pool.prefab = host::FindTemplate(row.prefab.path);
    pool.size = row.initialSize;
    // A bad row is logged and skipped, so the rows after it still get their pools. Of two rows
    // with one template the first wins, unlike in Initialize, where the later pool does.
    if (!pool.prefab) {
      host::log::Error("{}: pool \"{}\": there is no template \"{}\"", file,
                       host::Excerpt(row.name), host::Excerpt(row.prefab.path));
    } else if (dictionary().contains(pool.prefab)) {
      host::log::Error("{}: Duplicate prefab in pool: {}", file, pool.prefab->name());
    } else {
      AddPool(std::move(pool));
    }
  }
}

void ObjectPoolManager::Initialize(const std::vector<ObjectPool>& pools) {
  for (const ObjectPool& pool : pools) AddPool(pool);
}

void ObjectPoolManager::AddPool(ObjectPool pool) {
  if (!pool.prefab) throw std::invalid_argument("a pool needs a template");

  host::Object& holder = object().AddChild("Pool: " + pool.prefab->name());
  holder.SetPosition(kOutOfSight);
  pool.Initialize(holder);
  // Touched only once the new pool is filled: if making a copy throws, the map keeps what it had
  // for this template.
  ObjectPool& entry = dictionary()[pool.prefab];
  entry = std::move(pool);
}

void ObjectPoolManager::CheckPoolSize(std::span<const ObjectPool> pools) {
  for (const ObjectPool& pool : pools) {
    if (!pool.prefab || pool.RuntimeSize() <= pool.size) continue;
    host::log::Warning("Pool: {0} has a runtime size {1} bigger than its initial size {2}!",
                       pool.prefab->name(), pool.RuntimeSize(), pool.size);
  }
}

host::Object& ObjectPoolManager::GetObject(const host::Template* prefab,
                                           std::optional<host::Vec3> position,
                                           std::optional<host::Quat> rotation,
                                           std::optional<host::Vec3> localScale) {
  const auto found = dictionary().find(prefab);
  // A null template ends here too, since AddPool never files a pool under null.
  if (found == dictionary().end()) {
    throw std::invalid_argument(
        host::Format("there is no pool of {}", prefab ? prefab->name() : "a missing template"));
  }
  return found->second.PreparedObject(position, rotation, localScale);
}
