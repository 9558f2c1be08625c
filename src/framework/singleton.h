// Bases for the components of which a run has one.
#pragma once

#include "host/component.h"
#include "host/per_run.h"
#include "host/scene.h"

// The class-wide `Instance` of a component class. It reads as empty once that one is destroyed.
template <class T>
class WithInstance {
 public:
  static const host::Handle<T>& Instance() { return host::PerRun<host::Handle<T>>(); }

 protected:
  static void SetInstance(T& component) { host::PerRun<host::Handle<T>>() = &component; }

  // The first one stays: a newcomer has its object destroyed, and is told so by false.
  static bool ClaimInstance(T& component) {
    if (Instance() && Instance() != &component) {
      host::Destroy(component.object());
      return false;
    }
    SetInstance(component);
    return true;
  }
};

// The one created last is the instance.
template <class T>
class Singleton : public host::Component, public WithInstance<T> {
 public:
  void Awake() override { this->SetInstance(static_cast<T&>(*this)); }
};

// The one created first is the instance, and outlives scene loads.
template <class T>
class PersistentSingleton : public host::Component, public WithInstance<T> {
 public:
  void Awake() override {
    this->ClaimInstance(static_cast<T&>(*this));
    host::KeepAcrossScenes(object());
  }
};
