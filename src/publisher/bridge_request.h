// The base of the components that put a question to the publisher's application.
#pragma once

#include <string>
#include <string_view>

#include "host/bridge.h"
#include "host/component.h"

class BridgeRequest : public host::Component, public host::BridgeReceiver {
 public:
  std::string TestValue = "-1";  // Sent along with the question.

  // Calls the far side's method `ADName`, and tells it on which object and method to answer.
  void ShowAD(std::string_view ADName, const std::string& receiver, const std::string& method,
              const std::string& value) const {
    host::bridge::Call(ADName, {receiver, method, value});
  }
};
