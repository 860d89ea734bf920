#pragma once
// The light change events of the game and their null-safe Fire.

#include "engine/world/event.h"

namespace EventExtensions {

template <class... Args>
using EventDelegate = engine::Event<Args...>;

// Calls every subscriber in subscription order; nothing when there are none.
template <class... Args, class... Values>
void Fire(const engine::Event<Args...>& event, Values&&... values) {
  event.Fire(std::forward<Values>(values)...);
}

template <class... Args, class... Values>
void Fire(const engine::Event<Args...>* event, Values&&... values) {
  if (event) event->Fire(std::forward<Values>(values)...);
}

}  // namespace EventExtensions
