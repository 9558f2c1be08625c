/*
 * Fills the table and template members at set-up, and wraps the host's calls to copy, destroy and
 * change scene. LoadAllResources takes the tables first, then the screens' templates, each by way
 * of LoadResourceSync, which logs every result. A missing resource stops nothing at this point:
 * its member stays null, and only an attempt to instantiate a null template throws.
 */
#include "core/resource_manager.h"

#include <stdexcept>

#include "core/paths.h"
#include "host/log.h"
#include "host/scene.h"

namespace {

// Both InstantiateObject overloads pass through here, so a null template becomes an exception
// before it is dereferenced.
const host::Template& Required(const host::Template* prefab) {
  if (!prefab) throw std::invalid_argument("there is no template to instantiate");
  return *prefab;
}

// `told` when a notice has told the player of it, so that only the log keeps the line.
template <class Resource>
void ReportIfMissing(const Resource& resource, std::string_view error, bool told = false) {
  if (!resource && host::log::IsHeard(host::LogType::Error)) {
    host::log::Write({host::LogType::Error, error, "", told});
  }
}

}  // namespace

void ResourceManager::LoadAllResources() {
  LoadSOResources();
  LoadUIResources();
}

void ResourceManager::LoadSOResources() {
  constexpr bool kTold = true;  // The reader of a table tells why it is left out.
  // `T` is deduced from the member passed in, so each handle picks its own table type and, through
  // that type, its own path.
  const auto load = [this]<class T>(host::Handle<T>& table) {
    table = LoadResourceSync<T>(PackagedTablePath<T>());
  };
  load(SOData_Shop);
  load(SOData_Map);
  load(SOData_Achievement);
  load(SOData_Audio);
  load(SOData_ObjectPoolElement);
  load(SOData_ObjectSpawn);
  load(SOData_Card);
  load(SOData_Enemy);
  load(SOData_Level);

  // These lines name the table, whereas LogLoad has already logged the path. A missing table
  // therefore leaves two error lines.
  ReportIfMissing(SOData_Shop, "加载数据 SOData_Shop 失败", kTold);
  ReportIfMissing(SOData_Map, "加载数据 SOData_Map 失败", kTold);
  ReportIfMissing(SOData_Achievement, "加载数据 SOData_Achievement 失败", kTold);
  ReportIfMissing(SOData_Audio, "加载数据 SOData_Audio", kTold);
  ReportIfMissing(SOData_ObjectPoolElement, "加载数据 SOData_ObjectPoolElement 失败", kTold);
  ReportIfMissing(SOData_ObjectSpawn, "加载数据 SOData_ObjectSpawn 失败", kTold);
  ReportIfMissing(SOData_Card, "加载数据 SOData_Card 失败", kTold);
  ReportIfMissing(SOData_Enemy, "加载数据 SOData_Enemy 失败", kTold);
  ReportIfMissing(SOData_Level, "加载数据 SOData_Level 失败", kTold);
}

void ResourceManager::LoadUIResources() {
  const auto load = [this](std::string_view path) {
    return LoadResourceSync<host::Template>(path);
  };
  GO_UI_Launch = load(template_path::kLaunchCanvas);
  GO_UI_Menu = load(template_path::kMenuCanvas);
  GO_UI_Play = load(template_path::kPlayCanvas);
  GO_UI_Achievement_InfoPanel = load(template_path::kAchievementRow);
  GO_UI_Map_InfoPanel = load(template_path::kMapRow);
  GO_UI_Ranking_InfoPanel = load(template_path::kRankingRow);
  GO_UI_Shop_InfoPanel = load(template_path::kShopRow);

  // Only the three screens get this second report; for the four info panels LogLoad's line is the
  // only one.
  ReportIfMissing(GO_UI_Launch, "加载 加载页面UI 失败");
  ReportIfMissing(GO_UI_Menu, "加载 菜单页面UI 失败");
  ReportIfMissing(GO_UI_Play, "加载 游戏页面UI 失败");
}

void ResourceManager::LogLoad(std::string_view path, bool found, bool told) {
  if (found) {
    host::log::Info("加载资源成功: {}", path);
  } else if (host::log::IsHeard(host::LogType::Error)) {
    host::log::Write({host::LogType::Error, host::Format("加载资源失败: {}", path), "", told});
  }
}

host::Object& ResourceManager::InstantiateObject(const host::Template* prefab,
                                                 host::Object* parent) {
  return host::Instantiate(Required(prefab), parent);
}

host::Object& ResourceManager::InstantiateObject(const host::Template* prefab, host::Vec3 position,
                                                 host::Quat rotation) {
  return host::Instantiate(Required(prefab), position, rotation);
}

void ResourceManager::DestroyObject(host::Object* obj, float delay) {
  // Null is let through with a warning, unlike in InstantiateObject, which throws.
  if (!obj) {
    host::log::Warning("尝试销毁的对象为空！");
    return;
  }
  host::Destroy(*obj, delay);
}

void ResourceManager::LoadSceneSync(std::string_view sceneName) { host::scenes::Load(sceneName); }
