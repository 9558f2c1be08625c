// Loads tables and templates by path, copies templates, destroys objects and changes scenes.
#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/tables.h"
#include "framework/singleton.h"
#include "host/library.h"

class ResourceManager final : public Singleton<ResourceManager>, public Tables {
 public:
  float LoadingProgress = 0;

  // Null when missing.
  const host::Template* GO_UI_Launch = nullptr;
  const host::Template* GO_UI_Menu = nullptr;
  const host::Template* GO_UI_Play = nullptr;
  const host::Template* GO_UI_Achievement_InfoPanel = nullptr;
  const host::Template* GO_UI_Map_InfoPanel = nullptr;
  const host::Template* GO_UI_Ranking_InfoPanel = nullptr;
  const host::Template* GO_UI_Shop_InfoPanel = nullptr;

  void InitializeManager() { LoadAllResources(); }
  void LoadAllResources();

  // The template at `path`. `T` is host::Template, or a component that its root must carry.
  // A failure is logged and gives null.
  template <class T>
  const host::Template* LoadResourceSync(std::string_view path) {
    const host::Template* found = host::FindTemplate(path);
    if constexpr (!std::same_as<T, host::Template>) {
      if (found && !found->Has<T>()) found = nullptr;
    }
    LogLoad(path, found != nullptr);
    return found;
  }

  // The table at `path`; every call gives the same one. A failure is logged and gives none.
  template <class T>
    requires std::derived_from<T, SOData>
  host::Handle<T> LoadResourceSync(std::string_view path) {
    std::unique_ptr<SOData>& kept = tables_[std::string(path)];
    if (!kept) kept = ReadPackagedTable(path, std::make_unique<T>());
    T* table = dynamic_cast<T*>(kept.get());
    LogLoad(path, table != nullptr, !kept);
    return table;
  }

  // Both throw when there is no template.
  host::Object& InstantiateObject(const host::Template* prefab, host::Object* parent = nullptr);
  host::Object& InstantiateObject(const host::Template* prefab, host::Vec3 position,
                                  host::Quat rotation);

  void DestroyObject(host::Object* obj, float delay = 0);
  void LoadSceneSync(std::string_view sceneName);

 private:
  void LoadSOResources();
  void LoadUIResources();

  // `told` when a notice has told the player why it was not found.
  static void LogLoad(std::string_view path, bool found, bool told = false);

  std::map<std::string, std::unique_ptr<SOData>> tables_;
};
