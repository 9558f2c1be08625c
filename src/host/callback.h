// Stored calls that are bound to an owner and fall silent when the owner is destroyed.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "host/handle.h"

namespace host {

template <class... Args>
class Callback {
 public:
  using Function = std::function<void(Args...)>;

  Callback() = default;
  Callback(const Referent& owner, Function function)
      : owner_(&owner), function_(std::move(function)) {}

  explicit operator bool() const { return static_cast<bool>(owner_); }
  const Referent* owner() const { return owner_.get(); }

  // Does nothing when unset or when the owner is gone.
  void operator()(Args... args) const {
    if (owner_) function_(args...);
  }

 private:
  Handle<const Referent> owner_;
  Function function_;
};

template <class... Args>
class CallbackList {
 public:
  void Add(const Referent& owner, typename Callback<Args...>::Function function) {
    std::erase_if(callbacks_, [](const auto& callback) { return !callback; });
    callbacks_.emplace_back(owner, std::move(function));
  }
  void Remove(const Referent& owner) {
    std::erase_if(callbacks_, [&](const auto& callback) { return callback.owner() == &owner; });
  }
  void Clear() { callbacks_.clear(); }
  // Whether none is left whose owner lives.
  bool empty() const { return std::ranges::none_of(callbacks_, &Callback<Args...>::operator bool); }

  // Calls them oldest first. They may change the list; that shows from the next delivery on.
  void operator()(Args... args) const {
    const auto snapshot = callbacks_;
    for (const auto& callback : snapshot) callback(args...);
  }

 private:
  std::vector<Callback<Args...>> callbacks_;
};

}  // namespace host
