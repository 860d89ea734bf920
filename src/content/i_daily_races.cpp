/*
 * Keeps one pointer to the daily race service, shared by the static functions through Registered
 * and not owned here.
 */
#include "content/i_daily_races.h"

#include <string>

#include "core/debug.h"
#include "engine/world/resettable_static.h"

namespace {

IDailyRaces*& Registered() { return engine::ResettableStatic<IDailyRaces, IDailyRaces*>(); }

}  // namespace

IDailyRaces* IDailyRaces::Current() { return Registered(); }

void IDailyRaces::SetCurrent(IDailyRaces* service) { Registered() = service; }

void IDailyRaces::ClearCurrent(const IDailyRaces* service) {
  // Without the comparison, an old service clearing itself late would drop its successor.
  if (Registered() == service) Registered() = nullptr;
}

IDailyRaces* IDailyRaces::Require(const char* caller) {
  IDailyRaces* service = Registered();
  if (!service) Debug::LogError(std::string(caller) + ": the daily race service does not exist yet");
  return service;
}
