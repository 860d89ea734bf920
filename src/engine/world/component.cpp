/*
 * Forwards a component's calls to the parts that do the work: the owner object for transform and
 * name, World for enabling, TimedCalls for delayed calls and Routines for step routines. Methods
 * given by name are looked up in the table that Methods() returns, where an entry may hold a plain
 * call, a call with text or a routine. A component must be attached before its transform or name
 * is asked for.
 */
#include "engine/world/component.h"

#include <string>

#include "engine/world/game_object.h"
#include "engine/world/guard.h"
#include "engine/world/log.h"
#include "engine/world/routine.h"
#include "engine/world/running_behaviour.h"
#include "engine/world/timed_calls.h"
#include "engine/world/transform.h"
#include "engine/world/world.h"

namespace engine {

Transform& Component::transform() const { return owner->transform(); }

const std::string& Component::name() const { return owner->name; }

void Behaviour::SetEnabled(bool value) { World::SetEnabled(*this, value); }

bool Behaviour::isActiveAndEnabled() const { return enabledSelf && gameObject().activeInHierarchy(); }

void Behaviour::Invoke(MethodDelegate method, float delay) { Invoke(MethodName(method.Name()), delay); }

void Behaviour::Invoke(MethodName method, float delay) { TimedCalls::Schedule(*this, method, delay, 0, false); }

void Behaviour::InvokeRepeating(MethodDelegate method, float delay, float rate) {
  TimedCalls::Schedule(*this, MethodName(method.Name()), delay, rate, true);
}

void Behaviour::CancelInvoke(MethodDelegate method) { TimedCalls::Cancel(*this, method.Name()); }

void Behaviour::CancelInvoke() { TimedCalls::CancelAll(*this); }

bool Behaviour::IsInvoking(MethodDelegate method) const { return TimedCalls::IsPending(*this, method.Name()); }

bool Behaviour::IsInvoking() const { return TimedCalls::IsPending(*this); }

RoutineHandle Behaviour::StartRoutine(Routine routine) { return Routines::Start(*this, std::move(routine)); }

RoutineHandle Behaviour::StartRoutine(RoutineDelegate routine) { return StartRoutine(MethodName(routine.Name())); }

RoutineHandle Behaviour::StartRoutine(MethodName method) {
  const MethodEntry* entry = Methods().Find(method.Name());
  // A name listed only as a plain method is refused like an unknown one: it is logged and the
  // handle comes back empty.
  if (!entry || !entry->routine) {
    Log::Error("StartRoutine: '" + std::string(method.Name()) + "' is not a routine of object '" + name() + "'");
    return {};
  }
  return Routines::Start(*this, entry->routine(*this));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
  // An empty handle, or one for another behaviour's routine, is ignored.
  if (handle.State() && handle.State()->owner == this) Routines::Stop(handle);
}

void Behaviour::StopAllRoutines() { Routines::StopAll(*this); }

bool Behaviour::CallByName(std::string_view method) {
  const MethodEntry* entry = Methods().Find(method);
  if (!entry) return false;
  const RunningBehaviour::Scope running(*this);
  // The forms are tried in a fixed order: plain call, text call with an empty string, then
  // routine. True means that a form was found, not that the method succeeded.
  if (entry->call) {
    Guarded(std::string(method), [&] { entry->call(*this); });
    return true;
  }
  if (entry->callText) {
    Guarded(std::string(method), [&] { entry->callText(*this, std::string()); });
    return true;
  }
  if (entry->routine) {
    StartRoutine(MethodName(method));
    return true;
  }
  return false;
}

bool Behaviour::CallByName(std::string_view method, const std::string& text) {
  const MethodEntry* entry = Methods().Find(method);
  if (!entry) return false;
  if (entry->callText) {
    const RunningBehaviour::Scope running(*this);
    Guarded(std::string(method), [&] { entry->callText(*this, text); });
    return true;
  }
  // The entry has no text form, so the text is dropped and the plain call or routine is tried.
  return CallByName(method);
}

}  // namespace engine
