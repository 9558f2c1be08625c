/*
 * Makes each new storage current and reinstates its predecessor afterwards, so storages must be
 * destroyed in reverse order of creation.
 */
#include "host/per_run.h"

#include <utility>

namespace host {

RunStorage::RunStorage() : previous_(std::exchange(current_, this)), values_(type_count_) {}

RunStorage::~RunStorage() { current_ = previous_; }

}  // namespace host
