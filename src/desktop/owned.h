// Ownership of an object that a C library frees.
#pragma once

#include <memory>

namespace desktop {

template <auto Function>
struct Calls {
  void operator()(auto* object) const { Function(object); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, Calls<Free>>;

}  // namespace desktop
