#pragma once
// The one installed implementation of a device service: a Default made on
// first use, replaced by Install (tests put fakes in), dropped by every reset
// so the next use makes a fresh Default.

#include <memory>
#include <utility>

#include "engine/world/resettable_static.h"

namespace platform {

template <class Service, class Default>
class InstalledService {
 public:
  static Service& Current() {
    std::unique_ptr<Service>& service = Slot();
    if (!service) service = std::make_unique<Default>();
    return *service;
  }

  // Null until the first use.
  static Service* IfInstalled() { return Slot().get(); }

  // Takes ownership; null puts a fresh Default back on the next use.
  static void Install(std::unique_ptr<Service> service) { Slot() = std::move(service); }

  // Installs a fresh stand-in and returns it for a test to script; valid
  // until the next reset or Install.
  template <class StandIn = Default>
  static StandIn& InstallNew() {
    auto service = std::make_unique<StandIn>();
    StandIn& installed = *service;
    Install(std::move(service));
    return installed;
  }

  // The installed stand-in, for reading what it was given; a fresh one is
  // installed when another implementation was.
  template <class StandIn = Default>
  static StandIn& InstalledStandIn() {
    if (auto* standIn = dynamic_cast<StandIn*>(&Current())) return *standIn;
    return InstallNew<StandIn>();
  }

 private:
  static std::unique_ptr<Service>& Slot() {
    return engine::ResettableStatic<Service, std::unique_ptr<Service>>();
  }
};

}  // namespace platform
