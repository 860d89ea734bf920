#pragma once
// A phone on which ranking play is usable: online, signed in to the game
// service, and the online switch on. The tutorial must be done as well; the
// tests that need this run with a finished one (or none).

#include <string>
#include <vector>

#include "online/game_services.h"
#include "online/leaderboard_id.h"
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

// Tier 1's two boards on the service, twelve players each from rank 1: ids
// "q<rank>" on the quarter mile and "h<rank>" on the half mile (whose boards
// have no service id of their own), named `name` and the id.
inline void ScriptTierOneBoards(platform::StandInGameServiceClient& service, const std::string& name) {
  const auto board = [&name](const std::string& id, const std::string& prefix) {
    std::vector<platform::LeaderboardScore> entries;
    for (int rank = 1; rank <= 12; ++rank) {
      platform::LeaderboardScore entry;
      entry.leaderboardId = id;
      entry.rank = rank;
      entry.playerId = prefix + std::to_string(rank);
      entry.playerName = name + entry.playerId;
      entries.push_back(entry);
    }
    return entries;
  };
  const std::string quarter = GameServices::GetLeaderboardId(LeaderboardID::Tier_1_BestTimeQuarterMile);
  service.leaderboards[quarter] = board(quarter, "q");
  service.leaderboards[""] = board("", "h");
}

}  // namespace ranking_online
