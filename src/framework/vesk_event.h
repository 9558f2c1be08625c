// The event bus: a message goes at once to the listeners of exactly its class, newest first.
#pragma once

#include <memory>
#include <typeindex>

#include "host/handle.h"
#include "host/object.h"

namespace Vesk::Event {

class IEventMessage {
 public:
  virtual ~IEventMessage() = default;

  template <class T>
  bool Is() const {
    return typeid(*this) == typeid(T);
  }
};

// The `OnHandleEventMessage(const IEventMessage&)` of one object. Two listeners are equal when
// they name the same handler of the same object.
class EventListener {
 public:
  template <class Owner>
  EventListener(Owner* owner)
      : owner_(owner), handler_([](host::Referent& target, const IEventMessage& message) {
          static_cast<Owner&>(target).OnHandleEventMessage(message);
        }) {}

  bool alive() const { return static_cast<bool>(owner_); }
  void operator()(const IEventMessage& message) const {
    if (alive()) handler_(*owner_, message);
  }
  bool operator==(const EventListener&) const = default;

 private:
  host::Handle<host::Referent> owner_;
  void (*handler_)(host::Referent&, const IEventMessage&);
};

class VeskEvent {
 public:
  // Creates the driver that delivers held-back messages. Throws when called a second time.
  static void Initalize(host::Object& parent);
  static void Destroy();
  static void ClearAll();

  static int IdOf(std::type_index eventType);

  static void AddListener(int eventId, const EventListener& listener);
  static void AddListener(std::type_index eventType, const EventListener& listener) {
    AddListener(IdOf(eventType), listener);
  }
  template <class T>
  static void AddListener(const EventListener& listener) {
    AddListener(typeid(T), listener);
  }

  static void RemoveListener(int eventId, const EventListener& listener);
  static void RemoveListener(std::type_index eventType, const EventListener& listener) {
    RemoveListener(IdOf(eventType), listener);
  }
  template <class T>
  static void RemoveListener(const EventListener& listener) {
    RemoveListener(typeid(T), listener);
  }

  // A listener that is removed during its own call ends the delivery.
  static void SendMessage(int eventId, const IEventMessage& message);
  static void SendMessage(const IEventMessage& message) {
    SendMessage(IdOf(typeid(message)), message);
  }

  // Holds a message back until the next frame.
  static void PostMessage(int eventId, std::shared_ptr<const IEventMessage> message);
  static void PostMessage(const std::shared_ptr<const IEventMessage>& message);
};

// The base of a message class that carries no data.
template <class Self>
class PlainMessage : public IEventMessage {
 public:
  static void SendEventMessage() { VeskEvent::SendMessage(Self()); }
};

}  // namespace Vesk::Event

using Vesk::Event::EventListener;
using Vesk::Event::IEventMessage;
using Vesk::Event::PlainMessage;
using Vesk::Event::VeskEvent;
