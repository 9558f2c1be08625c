// The game's front door to the event bus. It remembers each registration, so that a change of the
// game flow can drop them all.
#pragma once

#include <typeindex>
#include <vector>

#include "framework/singleton.h"
#include "framework/vesk_event.h"

namespace Vesk::Event {

class EventGroup {
 public:
  template <class T>
  void AddListener(const EventListener& listener) {
    Add(typeid(T), listener);
  }
  template <class T>
  void RemoveListener(const EventListener& listener) {
    Remove(typeid(T), listener);
  }
  void RemoveAllListener();

 private:
  struct Listeners {
    std::type_index eventType;
    std::vector<EventListener> list;
  };

  void Add(std::type_index eventType, const EventListener& listener);
  void Remove(std::type_index eventType, const EventListener& listener);

  std::vector<Listeners> _cachedListener;  // In the order in which the classes were first seen.
};

class EventManager final : public Singleton<EventManager> {
 public:
  void InitializeManager() { VeskEvent::Initalize(object()); }

  // Registers for each of the message classes in turn: `AddListener<A, B>(this)`.
  template <class... Messages>
  void AddListener(const EventListener& listener) {
    (_eventGroup.AddListener<Messages>(listener), ...);
  }
  template <class T>
  void RemoveListener(const EventListener& listener) {
    _eventGroup.RemoveListener<T>(listener);
  }
  void Dispatch(const IEventMessage& message) { VeskEvent::SendMessage(message); }
  void RemoveAllListeners() { _eventGroup.RemoveAllListener(); }

 private:
  EventGroup _eventGroup;
};

}  // namespace Vesk::Event

using Vesk::Event::EventManager;
