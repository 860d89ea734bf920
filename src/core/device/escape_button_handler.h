#pragma once
// The back stack: screen elements register while they are shown and the newest
// live registration answers the back key. Entries are weak: an element that
// was destroyed without deregistering is skipped and dropped, never called.

#include <memory>
#include <vector>

#include "core/escape_backable.h"
#include "engine/world/event.h"
#include "engine/world/object.h"

class EscapeButtonHandler {
 public:
  // Creates the back-key listener and connects it to EscapePressed (once).
  static void Init();
  // On top of the stack; the same element may be registered more than once.
  static void Register(IEscapeBackable& element);
  // Removes the element's lowest registration; nothing when it has none.
  static void Deregister(IEscapeBackable& element);
  // Calls the top live element's action; it stays registered.
  static void EscapePressed();
  static void Clear();

  // Live registrations, bottom first.
  static int Count();
  static IEscapeBackable* Top();

 private:
  struct Entry {
    IEscapeBackable* element = nullptr;
    std::shared_ptr<engine::LifeToken> elementToken;
    engine::Ref<engine::Object> object;  // set when the element is an engine object
    bool isObject = false;
    bool Alive() const { return elementToken->alive && (!isObject || object); }
  };
  static void DropDead();
  static void EnsureReset();

  static inline std::vector<Entry> backStack;
  static inline engine::Subscription escapeSubscription;
};
