// Storage for class-wide values, which start afresh with every run of the game.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace host {

// Holds one value of each type that is asked for. The newest storage alive is the current one.
class RunStorage {
 public:
  RunStorage();
  ~RunStorage();
  RunStorage(const RunStorage&) = delete;
  RunStorage& operator=(const RunStorage&) = delete;

  template <class T>
  static T& Get() {
    std::shared_ptr<void>& value = current_->values_[kIndex<T>];
    if (!value) [[unlikely]]
      value = std::make_shared<T>();
    return *static_cast<T*>(value.get());
  }

 private:
  static inline constinit std::size_t type_count_ = 0;
  static inline constinit RunStorage* current_ = nullptr;
  template <class T>
  static inline const std::size_t kIndex = type_count_++;

  RunStorage* previous_;
  std::vector<std::shared_ptr<void>> values_;
};

// The current run's one `T`, made on first use. Wrap plain values in a struct of their own.
// A `T` must not ask for another one from its destructor.
template <class T>
T& PerRun() {
  return RunStorage::Get<T>();
}

}  // namespace host
