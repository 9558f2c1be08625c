// Lets an object be seen only while a condition holds. It changes nothing but the picture.
#pragma once

#include <functional>
#include <utility>

#include "host/visual.h"

namespace content {

class SeenWhile final : public host::Visual {
 public:
  explicit SeenWhile(std::function<bool()> condition) : condition_(std::move(condition)) {}

  void Style(host::Look& look) const override { look.visible = look.visible && condition_(); }

 private:
  std::function<bool()> condition_;
};

}  // namespace content
