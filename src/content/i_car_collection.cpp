/*
 * Keeps one pointer to the collection in service, which the static functions share through
 * Registered and which nothing here deletes.
 */
#include "content/i_car_collection.h"

#include <string>

#include "core/debug.h"
#include "engine/world/resettable_static.h"

namespace {

ICarCollection*& Registered() { return engine::ResettableStatic<ICarCollection, ICarCollection*>(); }

}  // namespace

ICarCollection* ICarCollection::Current() { return Registered(); }

void ICarCollection::SetCurrent(ICarCollection* collection) { Registered() = collection; }

void ICarCollection::ClearCurrent(const ICarCollection* collection) {
  // A collection that goes away after another has registered leaves the newer one in place.
  if (Registered() == collection) Registered() = nullptr;
}

ICarCollection* ICarCollection::Require(const char* caller) {
  ICarCollection* collection = Registered();
  if (!collection) Debug::LogError(std::string(caller) + ": the car collection does not exist yet");
  return collection;
}
