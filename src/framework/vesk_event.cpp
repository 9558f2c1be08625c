/*
 * Delivers messages to listeners found by a number per message class, with all state in one Bus
 * per run. SendMessage calls the listeners at once; PostMessage queues a message with its frame
 * number, and the driver's Update sends it in a later frame. Listeners may register, unregister or
 * clear everything during a delivery, so the loops work on copies and look up their place anew
 * after a call. Posted messages need Initalize to have created the driver, while direct ones do
 * not.
 */
#include "framework/vesk_event.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "host/per_run.h"
#include "host/scene.h"
#include "host/time.h"

namespace Vesk::Event {
namespace {

constexpr std::size_t kReservedEntries = 1000;

// The serial lets a delivery find its place again, whatever a listener has done to the list.
struct Registration {
  std::uint64_t serial;
  EventListener listener;
};

struct PostWrapper {
  std::int64_t PostFrame = 0;
  int EventID = 0;
  std::shared_ptr<const IEventMessage> Message;

  void OnRelease() { *this = {}; }
};

struct Bus {
  Bus() {
    _listeners.reserve(kReservedEntries);
    _postingList.reserve(kReservedEntries);
  }

  bool _isInitialize = false;
  host::Handle<host::Object> _driver;
  std::unordered_map<int, std::vector<Registration>> _listeners;
  std::vector<PostWrapper> _postingList;
  std::unordered_map<std::type_index, int> ids;
  std::uint64_t next_serial = 0;

  const std::vector<Registration>& ListOf(int eventId) const {
    static const std::vector<Registration> kNobody;
    const auto found = _listeners.find(eventId);
    return found == _listeners.end() ? kNobody : found->second;
  }
};

Bus& TheBus() { return host::PerRun<Bus>(); }

class VeskEventDriver final : public host::Component {
 public:
  void Update() override {
    std::vector<PostWrapper>& posted = TheBus()._postingList;
    // Going backwards, an erase shifts only entries already passed. A message posted in frame 7
    // goes out in frame 8 at the earliest.
    for (std::size_t i = posted.size(); i-- > 0;) {
      // The list may have been cleared by a listener.
      if (i >= posted.size() || posted[i].PostFrame >= host::time::Frame()) continue;
      // The copy keeps the message alive and, with the entry erased before sending, lets listeners
      // post or clear freely.
      const PostWrapper due = posted[i];
      posted.erase(posted.begin() + static_cast<std::ptrdiff_t>(i));
      VeskEvent::SendMessage(due.EventID, *due.Message);
    }
  }
};

}  // namespace

void VeskEvent::Initalize(host::Object& parent) {
  Bus& bus = TheBus();
  if (std::exchange(bus._isInitialize, true)) throw std::logic_error("VeskEvent is initialized !");

  bus._driver = &parent.AddChild("[VeskEvent]");
  bus._driver->Add<VeskEventDriver>();
}

void VeskEvent::Destroy() {
  Bus& bus = TheBus();
  if (!std::exchange(bus._isInitialize, false)) return;

  ClearAll();
  if (bus._driver) host::Destroy(*bus._driver);
}

// Ids and serials are kept, so a number handed out earlier still means the same class.
void VeskEvent::ClearAll() {
  TheBus()._listeners.clear();
  TheBus()._postingList.clear();
}

int VeskEvent::IdOf(std::type_index eventType) {
  auto& ids = TheBus().ids;
  // The size is read before the insertion: the first class gets 0, the next 1, and a known class
  // keeps its number.
  return ids.try_emplace(eventType, static_cast<int>(ids.size())).first->second;
}

void VeskEvent::AddListener(int eventId, const EventListener& listener) {
  std::vector<Registration>& list = TheBus()._listeners[eventId];
  std::erase_if(list, [](const Registration& each) { return !each.listener.alive(); });
  if (std::ranges::find(list, listener, &Registration::listener) == list.end()) {
    // Serials only grow and erasing keeps the order, so the list stays sorted by serial, as the
    // binary search in SendMessage requires.
    list.push_back({TheBus().next_serial++, listener});
  }
}

void VeskEvent::RemoveListener(int eventId, const EventListener& listener) {
  const auto found = TheBus()._listeners.find(eventId);
  if (found == TheBus()._listeners.end()) return;
  std::erase_if(found->second, [&](const Registration& each) { return each.listener == listener; });
}

void VeskEvent::SendMessage(int eventId, const IEventMessage& message) {
  const Bus& bus = TheBus();
  // A listener added during the delivery gets a higher serial, lands behind the current place and
  // is not called for this message.
  for (std::size_t remaining = bus.ListOf(eventId).size(); remaining > 0;) {
    // A copy, since the call may reallocate the list or erase this entry.
    const Registration current = bus.ListOf(eventId)[remaining - 1];
    current.listener(message);

    const std::vector<Registration>& list = bus.ListOf(eventId);
    const auto place = std::ranges::lower_bound(list, current.serial, {}, &Registration::serial);
    const bool removed = place == list.end() || place->serial != current.serial;
    // An entry whose owner died may have been swept out by AddListener; that alone does not end
    // the delivery.
    if (removed && current.listener.alive()) return;
    // With serials 3, 5 and 8, and 8 just called, the place is index 2, so 5 at index 1 is next.
    // Had 3 and 8 been swept out, the place would be 1, the end of the list, and 5 would still be
    // next.
    remaining = static_cast<std::size_t>(place - list.begin());
  }
}

void VeskEvent::PostMessage(int eventId, std::shared_ptr<const IEventMessage> message) {
  TheBus()._postingList.push_back({host::time::Frame(), eventId, std::move(message)});
}

void VeskEvent::PostMessage(const std::shared_ptr<const IEventMessage>& message) {
  // Through the reference, typeid gives the message's dynamic class. The pointer must not be null.
  const IEventMessage& posted = *message;
  PostMessage(IdOf(typeid(posted)), message);
}

}  // namespace Vesk::Event
