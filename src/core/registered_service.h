#pragma once
// The one registered provider of a service that lives in a folder above its
// callers: the provider registers itself when it is created and clears the
// registration when it goes; every reset clears it too. Callers ask
// Current() and do without the service while it is null.
//
//   class ILeaderboards : public RegisteredService<ILeaderboards> { ... };

#include "engine/world/resettable_static.h"

template <class Service>
class RegisteredService {
 public:
  static Service* Current() { return Slot(); }
  static void SetCurrent(Service* service) { Slot() = service; }
  // Clears the registration only when it is still `service`.
  static void ClearCurrent(const Service* service) {
    if (Slot() == service) Slot() = nullptr;
  }

 protected:
  ~RegisteredService() = default;

 private:
  static Service*& Slot() { return engine::ResettableStatic<RegisteredService, Service*>(); }
};
