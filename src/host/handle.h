// References that read as empty once their target is gone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace host {

// Anything that a handle can point to: objects, components, and plain owners of callbacks.
class Referent {
 public:
  Referent();
  virtual ~Referent();
  Referent(const Referent&) = delete;
  Referent& operator=(const Referent&) = delete;

 private:
  template <class>
  friend class Handle;

  // A slot's generation moves on when its referent dies, so an old handle never matches again.
  static inline std::vector<std::uint32_t> generations_;
  static inline std::vector<std::uint32_t> free_slots_;

  std::uint32_t slot_;
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& type);

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target) {
    if (!target) return;
    slot_ = static_cast<const Referent*>(target)->slot_;
    generation_ = Referent::generations_[slot_];
  }

  // The target, or null when there is none or it has been destroyed.
  T* get() const {
    return target_ && Referent::generations_[slot_] == generation_ ? target_ : nullptr;
  }
  explicit operator bool() const { return get() != nullptr; }

  // These throw on an empty handle; the frame loop logs that and goes on.
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = get();
    if (!target) [[unlikely]]
      ThrowEmptyHandle(typeid(Handle));
    return *target;
  }

  bool operator==(const Handle& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* target_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace host
