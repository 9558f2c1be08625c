// The scenes and object templates of the game, by name and by path.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "host/object.h"

namespace host {

// Gives an empty object its children, components and authored values. No hook runs meanwhile.
using Builder = std::function<void(Object&)>;

class Template {
 public:
  Template(std::string name, Builder builder)
      : name_(std::move(name)), builder_(std::move(builder)) {}

  const std::string& name() const { return name_; }

  // A copy that is not yet part of the scene.
  std::unique_ptr<Object> Build() const;

  // Whether the root of a copy carries a `T`.
  template <class T>
  bool Has() const {
    if (!sample_) sample_ = Build();
    return sample_->TryGet<T>() != nullptr;
  }

 private:
  std::string name_;
  Builder builder_;
  mutable std::unique_ptr<Object> sample_;
};

class Library {
 public:
  // The children that `builder` adds become the scene's top-level objects.
  void AddScene(const std::string& name, Builder builder);
  // The template is named after the last step of its path. Both replace an earlier entry.
  void AddTemplate(const std::string& path, Builder builder);
  void RemoveTemplate(const std::string& path) { templates_.erase(path); }

  const Builder* FindScene(std::string_view name) const;
  const Template* FindTemplate(std::string_view path) const;

 private:
  std::map<std::string, Builder, std::less<>> scenes_;
  std::map<std::string, Template, std::less<>> templates_;
};

// The running game's template at `path`, or null. It stays valid for the whole run.
const Template* FindTemplate(std::string_view path);

}  // namespace host
