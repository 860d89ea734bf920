/*
 * Holds the one registered save service as a plain pointer, without owning it.
 */
#include "player/i_cloud_save_service.h"

#include "engine/world/resettable_static.h"

namespace {

ICloudSaveService*& Registered() { return engine::ResettableStatic<ICloudSaveService, ICloudSaveService*>(); }

}  // namespace

ICloudSaveService* ICloudSaveService::Current() { return Registered(); }

void ICloudSaveService::SetCurrent(ICloudSaveService* service) { Registered() = service; }

// If B has registered after A, a late call for A leaves B in place.
void ICloudSaveService::ClearCurrent(const ICloudSaveService* service) {
  if (Registered() == service) Registered() = nullptr;
}
