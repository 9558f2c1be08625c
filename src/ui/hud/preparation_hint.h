// Keeps the label on its object telling the player what can be done next while preparing.
#pragma once

#include "host/component.h"

class PreparationHint final : public host::Component {
 public:
  void LateUpdate() override;
};
