#pragma once
// A behaviour schedules, cancels and queries timed calls on itself by naming one
// of its own methods. Only the name counts: the engine looks it up on the
// behaviour passed first, so pass a method of that same behaviour.

#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "engine/world/routine.h"

class BehaviourExtensions {
 public:
  // Built with METHOD_NAME(Class, Method) at the call site.
  using MethodDelegate = engine::MethodDelegate;
  using RoutineDelegate = engine::RoutineDelegate;

  static void Invoke(engine::Behaviour& behaviour, MethodDelegate method, float delay) {
    behaviour.Invoke(method, delay);
  }
  // Restart: afterwards exactly one call of the name is pending.
  static void Reinvoke(engine::Behaviour& behaviour, MethodDelegate method, float delay) {
    behaviour.CancelInvoke(method);
    behaviour.Invoke(method, delay);
  }
  static void CancelInvoke(engine::Behaviour& behaviour, MethodDelegate method) { behaviour.CancelInvoke(method); }
  static bool IsInvoking(const engine::Behaviour& behaviour, MethodDelegate method) {
    return behaviour.IsInvoking(method);
  }
  static void InvokeRepeating(engine::Behaviour& behaviour, MethodDelegate method, float delay, float rate) {
    behaviour.InvokeRepeating(method, delay, rate);
  }
  static void ReinvokeRepeating(engine::Behaviour& behaviour, MethodDelegate method, float delay, float rate) {
    behaviour.CancelInvoke(method);
    behaviour.InvokeRepeating(method, delay, rate);
  }
  static engine::RoutineHandle StartRoutine(engine::Behaviour& behaviour, RoutineDelegate routine) {
    return behaviour.StartRoutine(routine);
  }
};
