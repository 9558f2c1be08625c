/*
 * Passes calls to the connected far side at once, but queues callbacks until the engine calls
 * DeliverCallbacks. Receivers are looked up by name at delivery, so an object may come or go after
 * the posting.
 */
#include "host/bridge.h"

#include "host/log.h"
#include "host/per_run.h"
#include "host/scene.h"

namespace host::bridge {
namespace {

struct Posted {
  std::string object;
  std::string method;
  std::string argument;
};

struct Connection {
  // Not owned: it has to outlive the connection, which Connect(nullptr) ends.
  Bridge* far_side = nullptr;
  std::vector<Posted> posted;
};

}  // namespace

void Call(std::string_view method, const std::vector<std::string>& arguments) {
  Bridge* far_side = PerRun<Connection>().far_side;
  if (!far_side) return;
  try {
    far_side->Call(method, arguments);
  } catch (const std::exception&) {
    // The game goes on without the far side's answer.
  }
}

void PostCallback(std::string object, std::string method, std::string argument) {
  PerRun<Connection>().posted.push_back(
      {std::move(object), std::move(method), std::move(argument)});
}

void Connect(Bridge* far_side) { PerRun<Connection>().far_side = far_side; }

void DeliverCallbacks() {
  // Taking the whole queue first lets a receiver post again; that callback waits for the next
  // delivery.
  for (const Posted& callback : std::exchange(PerRun<Connection>().posted, {})) {
    const Object* object = FindObject(callback.object);
    auto* receiver = object ? object->TryGet<BridgeReceiver>() : nullptr;
    // A callback without a receiver is dropped, not kept for later.
    if (!receiver) continue;
    Guarded(*object, [&] { receiver->OnBridgeCallback(callback.method, callback.argument); });
  }
}

}  // namespace host::bridge
