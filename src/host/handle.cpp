#include "host/handle.h"

#include <stdexcept>

#include "host/text.h"

namespace host {

Referent::Referent() {
  if (free_slots_.empty()) {
    slot_ = static_cast<std::uint32_t>(generations_.size());
    generations_.push_back(0);
  } else {
    slot_ = free_slots_.back();
    free_slots_.pop_back();
  }
}

Referent::~Referent() {
  // A slot that has used up its generations is retired.
  if (++generations_[slot_] != UINT32_MAX) free_slots_.push_back(slot_);
}

void ThrowEmptyHandle(const std::type_info& type) {
  throw std::logic_error(Format("use of an empty {}", TypeName(type)));
}

}  // namespace host
