#pragma once
// The run's state of ranking play, shared by the controller's files.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/opponent.h"
#include "engine/world/object.h"
#include "online/leaderboard_id.h"
#include "online/multiplayer_controller.h"
#include "platform/services/game_service_client.h"

namespace multiplayer_state {

// What a running board request waits for.
enum class Awaiting { Nothing, OwnEntry, Page };

struct State {
  engine::Ref<MultiplayerController> instance;
  std::optional<bool> multiplayerEnabled;
  bool inMultiplayerRace = false;
  bool raceWasRestarted = false;
  bool declinedMultiplayer = false;
  bool lostConnection = false;
  int32_t loadedLeaderboards = 0;
  int32_t loadScoresIterations = 0;
  std::shared_ptr<Opponent> nextUsedOpponent;
  std::string debugMpOpponentAvatarUrl;
  int32_t rankingTargetTime = 0;
  std::optional<platform::LeaderboardScore> playerScore;

  LeaderboardID currentLoadingLeaderboardId = LeaderboardID::empty_id;
  bool isLoadingLeaderboard = false;
  bool forcedReload = false;
  // None until start-up makes it.
  std::optional<std::vector<LeaderboardID>> pendingLeaderboards;
  std::vector<int32_t> startPos;
  // The running request: the service id it went out with, what it waits
  // for and since when (real time).
  std::string requestServiceId;
  Awaiting awaiting = Awaiting::Nothing;
  double requestStartedAt = 0;

  bool connectionChangePending = false;
  bool lastConnectionState = false;
};

State& S();
void LogLine(const std::string& message);

}  // namespace multiplayer_state
