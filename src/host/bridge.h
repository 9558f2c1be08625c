// The bridge to an application that embeds the game: calls by name go out, and callbacks come in
// by object and method name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

// The far side. The desktop has none, so there every call does nothing.
class Bridge {
 public:
  virtual ~Bridge() = default;
  virtual void Call(std::string_view method, const std::vector<std::string>& arguments) = 0;
};

// A component that takes callbacks implements this, and ignores the methods it does not know.
class BridgeReceiver {
 public:
  virtual ~BridgeReceiver() = default;
  virtual void OnBridgeCallback(std::string_view method, const std::string& argument) = 0;
};

namespace bridge {

// Any failure on the far side is dropped without a message.
void Call(std::string_view method, const std::vector<std::string>& arguments = {});

// For the far side. Delivered in the next frame, if an active object of that name exists.
void PostCallback(std::string object, std::string method, std::string argument = "");

// For the engine.
void Connect(Bridge* far_side);
void DeliverCallbacks();

}  // namespace bridge
}  // namespace host
