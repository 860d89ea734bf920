#pragma once
// The service's ids of the game's achievements and leaderboards. They belong
// to the store listing of each build: these are placeholders of the service's
// form (18 letters and digits, one shared prefix), which a store build
// replaces in game_service_ids.cpp. The half-mile boards have no board on the
// service: their id is empty.

#include <map>
#include <string>

#include "online/achiev_id.h"
#include "online/leaderboard_id.h"

namespace GameServiceIds {

// Stands for "no such thing" in both tables.
inline constexpr const char* kEmptyId = "empty_id";

// 42 entries: ExampleAchieve to DowntownKing.
const std::map<AchievID, std::string>& Achievements();
// 19 entries: ExampleLeaderboard to empty_id.
const std::map<LeaderboardID, std::string>& Leaderboards();

}  // namespace GameServiceIds
