// A label that shows the name under which the publisher offers the game.
#pragma once

#include <string>
#include <string_view>

#include "host/label.h"
#include "publisher/bridge_request.h"

// Asks each time it becomes active. Without an answer the label keeps its authored text.
class GameName final : public BridgeRequest {
 public:
  host::Handle<host::Label> EmailNum;

  void OnEnable() override;
  void Reset();  // For authoring: takes the object's own label, unless one is set.

  void SetEmail(const std::string& EmailManagerName, const std::string& SetMethod,
                const std::string& testValue) const;
  void setEmail(const std::string& value);  // The answer: the text to show, or "-1" to hide.

  void OnBridgeCallback(std::string_view method, const std::string& argument) override;
};
