#pragma once
// A process-wide value that every Lifecycle::Reset puts back to a fresh T{}, the
// way a new process starts. Owner names whose value it is, so two owners that
// keep the same type never share one.

#include "engine/world/lifecycle.h"

namespace engine {

template <class Owner, class T>
T& ResettableStatic() {
  static T value = [] {
    Lifecycle::AddResetHandler([] { ResettableStatic<Owner, T>() = T{}; });
    return T{};
  }();
  return value;
}

}  // namespace engine
