/*
 * Stores builders under names and paths; a template runs its builder anew for each copy, on a
 * fresh object. Lookups point into the maps, so adding other entries leaves a found pointer valid,
 * but removing its entry does not.
 */
#include "host/library.h"

#include "host/per_run.h"

namespace host {

std::unique_ptr<Object> Template::Build() const {
  auto copy = std::make_unique<Object>(name_ + "(Clone)");
  builder_(*copy);
  return copy;
}

void Library::AddScene(const std::string& name, Builder builder) {
  scenes_.insert_or_assign(name, std::move(builder));
}

void Library::AddTemplate(const std::string& path, Builder builder) {
  // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
  templates_.insert_or_assign(path, Template(path.substr(path.rfind('/') + 1), std::move(builder)));
}

const Builder* Library::FindScene(std::string_view name) const {
  const auto found = scenes_.find(name);
  return found == scenes_.end() ? nullptr : &found->second;
}

const Template* Library::FindTemplate(std::string_view path) const {
  const auto found = templates_.find(path);
  return found == templates_.end() ? nullptr : &found->second;
}

const Template* FindTemplate(std::string_view path) { return PerRun<Library>().FindTemplate(path); }

}  // namespace host
