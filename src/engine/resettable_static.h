#pragma once
// A process-wide value that every Engine::Reset puts back to a fresh T{}, the
// way a new process starts. Owner names whose value it is, so two owners that
// keep the same type never share one.

#include "engine/engine.h"

namespace engine {

template <class Owner, class T>
T& ResettableStatic() {
  static T value = [] {
    Engine::AddResetHandler([] { ResettableStatic<Owner, T>() = T{}; });
    return T{};
  }();
  return value;
}

}  // namespace engine
