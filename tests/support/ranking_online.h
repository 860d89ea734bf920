#pragma once
// A phone on which ranking play is usable: online, signed in to the game
// service, and the online switch on. The tutorial must be done as well; the
// tests that need this run with a finished one (or none).

#include "online/multiplayer_controller.h"
#include "platform/device_facts.h"
#include "platform/services/game_service_client.h"
#include "platform/stand_in_device_facts.h"
#include "platform/services/stand_in_game_service_client.h"

namespace ranking_online {

// The stand-ins installed now, scripted in place (installed when another
// stand-in answers).
inline platform::StandInGameServiceClient& GoOnline() {
  auto* device = dynamic_cast<platform::StandInDeviceFacts*>(&platform::DeviceFacts::Current());
  if (!device) device = &platform::StandInDeviceFacts::Install();
  device->networkAccess = platform::NetworkAccess::LocalNetwork;
  auto* service = dynamic_cast<platform::StandInGameServiceClient*>(&platform::GameServiceClient::Current());
  if (!service) service = &platform::StandInGameServiceClient::Install();
  service->accountAvailable = true;
  service->signedIn = true;
  MultiplayerController::SetMultiplayerEnabled(true);
  return *service;
}

}  // namespace ranking_online
