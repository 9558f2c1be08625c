/*
 * Mirrors the bus's listener lists in a record of its own. Add and Remove change that record first
 * and go on to VeskEvent only when this succeeded, so a duplicate or unknown listener ends in a
 * warning and leaves the bus as it was. RemoveAllListener replays the record against the bus; a
 * listener known only to the bus stays registered.
 */
#include "framework/event_manager.h"

#include <algorithm>
#include <string>

#include "host/log.h"

namespace Vesk::Event {
namespace {

// "Container+Nested".
std::string FullName(std::type_index eventType) {
  std::string name = host::TypeName(eventType);
  const std::size_t separator = name.rfind("::");
  // Only the last separator changes: "A::B::C" becomes "A::B+C".
  return separator == std::string::npos ? name : name.replace(separator, 2, "+");
}

}  // namespace

void EventGroup::Add(std::type_index eventType, const EventListener& listener) {
  auto known = std::ranges::find(_cachedListener, eventType, &Listeners::eventType);
  // Inserting may move the entries, so `known` takes the iterator that insert returns.
  if (known == _cachedListener.end()) known = _cachedListener.insert(known, {eventType, {}});

  // Units and effects never unregister, and a campaign sees thousands of them.
  std::erase_if(known->list, [](const EventListener& each) { return !each.alive(); });
  if (std::ranges::find(known->list, listener) != known->list.end()) {
    host::log::Warning("Event listener is exist : {}", FullName(eventType));
    return;
  }
  known->list.push_back(listener);
  VeskEvent::AddListener(eventType, listener);
}

void EventGroup::Remove(std::type_index eventType, const EventListener& listener) {
  const auto known = std::ranges::find(_cachedListener, eventType, &Listeners::eventType);
  if (known == _cachedListener.end()) {
    host::log::Warning("No listeners registered for event: {}", FullName(eventType));
  } else if (std::erase(known->list, listener) == 0) {
    host::log::Warning("Attempt to remove non-existent listener for event: {}",
                       FullName(eventType));
  } else {
    VeskEvent::RemoveListener(eventType, listener);
  }
}

void EventGroup::RemoveAllListener() {
  for (const auto& [eventType, list] : _cachedListener) {
    // The bus never touches _cachedListener, so the loop may call it while walking the record.
    for (const EventListener& listener : list) VeskEvent::RemoveListener(eventType, listener);
  }
  _cachedListener.clear();
}

}  // namespace Vesk::Event
