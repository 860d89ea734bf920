/*
 * Keeps a reference before ownership moves into the installer, so the caller can script the facts.
 */
#include "platform/stand_in_device_facts.h"

#include <memory>

namespace platform {

StandInDeviceFacts& StandInDeviceFacts::Install() {
  auto facts = std::make_unique<StandInDeviceFacts>();
  StandInDeviceFacts& standIn = *facts;
  DeviceFacts::Install(std::move(facts));
  return standIn;
}

}  // namespace platform
