#pragma once
// The online opponents of the ranking ladders, from the tiers' leaderboards,
// and the ones already raced, so an online player is not met twice. Offline
// every ladder place is empty and nothing is marked.

#include <array>
#include <map>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/opponent.h"

class MultiplayerPlayerData {
 public:
  static constexpr int32_t kTierCount = 5;

  // [tier - 1][ladder race index]; an entry may be empty.
  static std::array<std::vector<std::shared_ptr<Opponent>>, kTierCount>& rankingOpponents();
  // Records the opponent (its name and online player id) as raced.
  static void MarkOpponentAsUsed(const Opponent& opponent);
  static bool WasUsed(const Opponent& opponent);
  // The player's own leaderboard entry as an opponent; none while no
  // leaderboard is loaded.
  static std::shared_ptr<Opponent> OpponentCurrentPlayerFromScorePosition(const std::string& leaderboardId);
  // Set by whoever loads the boards: the player's own entry on one board
  // (null removes it).
  static void SetCurrentPlayerEntry(const std::string& leaderboardId, std::shared_ptr<Opponent> entry);
};
