#pragma once
// The real players of ranking play, from the tiers' best-time leaderboards:
// the last page of each board, a pool of every player seen, the players
// already raced (so nobody is met twice while others are left), the player's
// own entry per board, and the ladders' opponents drawn from them. Each page
// and own entry is written to the preferences at once, so the next start has
// players before any answer. Nothing of it exists before Init, which online
// play calls only when its switch is on at start.
//
// Two entries are the same player when their ids or their names are equal.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/opponent.h"
#include "online/leaderboard_id.h"
#include "platform/services/game_service_client.h"

class MultiplayerPlayerData {
 public:
  using Entry = platform::LeaderboardScore;
  using Page = std::vector<Entry>;

  static constexpr int32_t kTierCount = 5;
  // Ladder steps per tier in the grid.
  static constexpr int32_t kLadderSteps = 24;
  static constexpr const char* kOwnEntryPrefix = "PL";
  static constexpr const char* kNoAvatar = "[none]";

  // The maps, the pool, the used list and the empty grid, then the stored
  // pages read back (CheckSavedData).
  static void Init();
  static bool initialised();

  // Some tier board / this board has a stored page; empty_id asks for any.
  static bool HasSavedData();
  static bool HasSavedData(LeaderboardID board);
  // Every stored page (and own entry) handed to online play, in board order.
  static void CheckSavedData();

  // The board's new page; players the pool lacks join it; the page is stored.
  static void AddData(LeaderboardID board, Page page);
  static void SavePlayerData(LeaderboardID board, const Page& page);
  // The player's own entry on the board, when it has a name and a score
  // text: kept, stored, and marked as raced so the player never draws
  // themselves.
  static void AddCurrentPlayerData(LeaderboardID board, const Entry& entry);
  static void SaveCurrentPlayerData(LeaderboardID board, const Entry& entry);

  // Records the player (an opponent by its name and online player id) as
  // raced; once nearly the whole pool is raced, a reload is asked for.
  static void MarkOpponentAsUsed(const Opponent& opponent);
  static void MarkOpponentAsUsed(const Entry& entry);
  // The list (the raced players when null) holds the same player.
  static bool WasPlayerUsed(const Entry& entry, const std::vector<Entry>* list = nullptr);
  static bool WasPlayerUsed(const Opponent& opponent, const std::vector<Entry>* list = nullptr);

  // The player at that place of the board's page (past the page, or with no
  // page, a random one of the pool), as an opponent with only the name,
  // avatar and player id set; unless used players are allowed, a raced one
  // is replaced by one not raced yet. None when there is nobody to draw.
  static std::shared_ptr<Opponent> OpponentFromScorePosition(int32_t position, LeaderboardID board, bool allowUsed);
  // The player as a racer: their entry on the board, else the service's
  // local player, else the player's own name.
  static std::shared_ptr<Opponent> OpponentCurrentPlayerFromScorePosition(LeaderboardID board);
  // The same, by the board's name ("Tier_1_BestTimeQuarterMile").
  static std::shared_ptr<Opponent> OpponentCurrentPlayerFromScorePosition(const std::string& boardName);

  // [tier - 1][ladder step]; a place may be empty. Empty before Init.
  static std::array<std::vector<std::shared_ptr<Opponent>>, kTierCount>& rankingOpponents();

  static const std::map<LeaderboardID, Page>& playerData();
  static const std::vector<Entry>& allPlayerData();
  static const std::vector<Entry>& usedPlayersData();
  static const std::map<LeaderboardID, Entry>& currentPlayerData();

  // The stored form of a page and of an own entry: four fields per entry,
  // each followed by "|"; a "%" or "|" inside a field is written "%25" or
  // "%7C". Reading drops an incomplete last run; a rank that is no number
  // reads as 0.
  static std::string EncodeEntries(const Page& page);
  static Page DecodeEntries(const std::string& record);
};

