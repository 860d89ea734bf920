#pragma once
// Pages of the service's leaderboards for ranking play: the best entries,
// the entries around the player's own and the page after, from the device's
// pages plug-in, and the player's own entry (all time, everybody's board)
// from the service's client. Board ids are the service's
// (GameServices::GetLeaderboardId). Every answer comes as an event of the
// relay: loadScoresSucceeded per page (a failed page raises nothing), and
// loadCurrentPlayerLeaderboardScoreSucceeded or ...Failed.

#include <cstdint>
#include <string>

class MultiplayerAndroid {
 public:
  static void GetTopScores(const std::string& leaderboardId, int32_t loadRound);
  static void GetCenteredScores(const std::string& leaderboardId, int32_t loadRound);
  static void GetMoreScores(int32_t count);
  static void GetPlayerScore(const std::string& leaderboardId);
};
