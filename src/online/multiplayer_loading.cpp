// The load passes over the tier boards, one request at a time, and what each
// page becomes: a start place, the store's page and the ladders' grid.

#include <algorithm>
#include <string>

#include "engine/world/time.h"
#include "online/game_services.h"
#include "online/i_ranking_map.h"
#include "online/multiplayer_android.h"
#include "online/multiplayer_controller.h"
#include "online/multiplayer_player_data.h"
#include "online/multiplayer_state.h"
#include "race/career/race_manager.h"
#include "services/connectivity.h"

using multiplayer_state::Awaiting;
using multiplayer_state::LogLine;
using multiplayer_state::S;

namespace {

// Each stage of a board's request, own entry and then page, starts the clock anew, so the time
// limit applies to each answer and not to the pair.
void StartWaiting(Awaiting what) {
  S().awaiting = what;
  S().requestStartedAt = engine::Time::unscaledTime();
}

int32_t TierCount() { return std::clamp(RaceManager::Instance().TierCount(), 0, MultiplayerPlayerData::kTierCount); }

// The requested board's own answer: every entry names it.
bool NamesTheRequestedBoard(const MultiplayerController::Page& page) {
  // An empty page passes this test too, so while a page is awaited an empty answer counts as the
  // requested board's.
  return std::all_of(page.begin(), page.end(), [](const platform::LeaderboardScore& entry) {
    return entry.leaderboardId == S().requestServiceId;
  });
}

}  // namespace

// The first board asked for starts a request and the others queue behind it: with three tiers
// unlocked and nothing running, a forced pass makes one request and five queue entries. The forced
// flag stays up until the queue is empty, which keeps further passes out and makes the queued
// boards reload although they are stored.
void MultiplayerController::GetAllDataForTier(bool force, bool dontCount) {
  if (S().forcedReload || !Connectivity::IsInternetConnected()) return;
  S().forcedReload = force;
  if (force && !dontCount) SetLoadScoresInterations(S().loadScoresIterations + 1);
  const int32_t tiers = std::min(RaceManager::Instance().ClampedUnlockedTier(), MultiplayerPlayerData::kTierCount);
  for (int32_t tier = 1; tier <= tiers; ++tier) {
    // Quarter mile before half mile: the half-mile page counts the tier as loaded and redraws the
    // grid from the quarter-mile boards, so those must have had their turn by then.
    GetPlayerScore(GetLeaderboardForTier(tier, false), force);
    GetPlayerScore(GetLeaderboardForTier(tier, true), force);
  }
  // A pass that asked for nothing is over at once.
  if (!S().isLoadingLeaderboard) S().forcedReload = false;
}

void MultiplayerController::GetPlayerScore(LeaderboardID board, bool force) {
  if (!force && MultiplayerPlayerData::HasSavedData(board)) return;
  if (S().isLoadingLeaderboard) {
    if (!S().pendingLeaderboards) S().pendingLeaderboards.emplace();
    std::vector<LeaderboardID>& queue = *S().pendingLeaderboards;
    // A board already waiting is not queued twice, so overlapping passes do not lengthen the
    // queue.
    if (std::find(queue.begin(), queue.end(), board) == queue.end()) queue.push_back(board);
    return;
  }
  S().isLoadingLeaderboard = true;
  S().currentLoadingLeaderboardId = board;
  // The service's own name for the board is kept because answers carry that name; each one is
  // compared with it before it is taken.
  S().requestServiceId = GameServices::GetLeaderboardId(board);
  StartWaiting(Awaiting::OwnEntry);
  MultiplayerAndroid::GetPlayerScore(S().requestServiceId);
}

void MultiplayerController::UpdatePendingLeaderboardsList() {
  if (!S().pendingLeaderboards) return;
  std::vector<LeaderboardID>& queue = *S().pendingLeaderboards;
  // The board being loaded may still stand in the queue, since the next one is started from the
  // front without being taken out. It leaves here, once its request is over.
  std::erase(queue, S().currentLoadingLeaderboardId);
  // This must be cleared before the next GetPlayerScore, which would otherwise take a request to
  // be running, find the board already queued and ask for nothing.
  S().isLoadingLeaderboard = false;
  S().awaiting = Awaiting::Nothing;
  S().currentLoadingLeaderboardId = LeaderboardID::empty_id;
  if (!queue.empty())
    GetPlayerScore(queue.front(), S().forcedReload);
  else
    S().forcedReload = false;
}

void MultiplayerController::PlayerScoreLoaded(const Entry& entry) {
  if (S().awaiting != Awaiting::OwnEntry || entry.leaderboardId != S().requestServiceId) {
    LogLine("An own entry for \"" + entry.leaderboardId + "\" that was not asked for is dropped");
    return;
  }
  // Stored before the page is asked for, because InitLoadedScores looks up the player's place in
  // the page by this entry's id.
  S().playerScore = entry;
  MultiplayerPlayerData::AddCurrentPlayerData(S().currentLoadingLeaderboardId, entry);
  GetCenteredScores(S().requestServiceId);
}

void MultiplayerController::PlayerScoreLoadFailed(const std::string& serviceId, const std::string& status) {
  if (S().awaiting != Awaiting::OwnEntry || serviceId != S().requestServiceId) {
    LogLine("A failed own entry for \"" + serviceId + "\" that was not asked for is dropped");
    return;
  }
  // The player has no score there: the board's best players instead.
  if (status == "STATUS_NETWORK_ERROR_NO_DATA" || status == "STATUS_OK") {
    GetTopScores(serviceId);
    return;
  }
  // Any other status ends this board's turn without a page, and the queue moves on.
  LogLine("No own entry on " + LeaderboardName(S().currentLoadingLeaderboardId) + ": " + status);
  UpdatePendingLeaderboardsList();
}

void MultiplayerController::GetCenteredScores(const std::string& serviceId) {
  StartWaiting(Awaiting::Page);
  MultiplayerAndroid::GetCenteredScores(serviceId, S().loadScoresIterations);
}

void MultiplayerController::GetTopScores(const std::string& serviceId) {
  StartWaiting(Awaiting::Page);
  MultiplayerAndroid::GetTopScores(serviceId, S().loadScoresIterations);
}

void MultiplayerController::ScoresLoaded(const Page& page) {
  if (S().awaiting != Awaiting::Page || !NamesTheRequestedBoard(page)) {
    LogLine("A page that was not asked for is dropped");
    return;
  }
  InitLoadedScores(page, false);
}

// The start place is the player's index plus half the entries left once their own is removed. At
// index 2 of 9 entries, 8 are left and the start is 2 + 4 = 6; at index 4 it would be 8, past the
// last index 7, so it becomes 0. A player missing from a page of 10 counts as index -1 and gives
// -1 + 5 = 4. An empty page gives 0, and so does any page before the first counted round.
void MultiplayerController::InitLoadedScores(Page page, bool fromStore) {
  const LeaderboardID board = S().currentLoadingLeaderboardId;
  // A page that does not start at the top runs from the slowest down.
  if (!page.empty() && page.front().rank > 1) std::reverse(page.begin(), page.end());
  int32_t index = 0;
  if (S().playerScore) {
    const std::string& own = S().playerScore->playerId;
    const auto found = std::find_if(page.begin(), page.end(), [&own](const Entry& e) { return e.playerId == own; });
    index = found == page.end() ? -1 : static_cast<int32_t>(found - page.begin());
    // The player's own entry goes before the page is counted and stored, so they cannot be drawn
    // as their own opponent.
    if (found != page.end()) page.erase(found);
  }
  const auto left = static_cast<int32_t>(page.size());
  int32_t start = index + left / 2;
  // Never before the page's first place, never past its last.
  if (start < 0 || start >= left || S().loadScoresIterations == 0) start = 0;
  if (!fromStore) MultiplayerPlayerData::AddData(board, page);
  if (IsHalfMileBoard(board)) {
    if (S().loadedLeaderboards < TierCount()) ++S().loadedLeaderboards;
    const auto slot = static_cast<size_t>(TierOfBoard(board));
    // The list is empty before start-up, so the slot is checked before it is written.
    if (slot < S().startPos.size()) S().startPos[slot] = start;
    SetRankingOpponents();
  }
  UpdatePendingLeaderboardsList();
  // The map hears only of pages fresh from the service, not of those read back from the store, and
  // only while the menu is open.
  if (!fromStore && IsInMenu() && S().loadedLeaderboards >= 1)
    if (IRankingMap* map = IRankingMap::Current()) map->CheckMultiplayerLoadStatus(S().loadedLeaderboards);
}

void MultiplayerController::SetRankingOpponents() {
  MultiplayerController* controller = instance();
  auto& grid = MultiplayerPlayerData::rankingOpponents();
  if (!controller || grid.front().empty()) return;
  // Tier 1's ladder is fixed: step n takes position n of its quarter-mile board.
  for (int32_t step = 0; step < MultiplayerPlayerData::kLadderSteps; ++step)
    grid[0][static_cast<size_t>(step)] =
        MultiplayerPlayerData::OpponentFromScorePosition(step, LeaderboardID::Tier_1_BestTimeQuarterMile, true);
  const int32_t tiers = std::min(RaceManager::Instance().ClampedUnlockedTier(), MultiplayerPlayerData::kTierCount);
  // Higher tiers take random positions 0 to 9 instead. With three tiers unlocked, rows 1 and 2 are
  // filled for tiers 2 and 3, and the rows of locked tiers stay as they were.
  for (int32_t tier = 2; tier <= tiers; ++tier)
    for (int32_t step = 0; step < MultiplayerPlayerData::kLadderSteps; ++step)
      grid[static_cast<size_t>(tier - 1)][static_cast<size_t>(step)] = MultiplayerPlayerData::OpponentFromScorePosition(
          controller->GetRandomNumberTest(), GetLeaderboardForTier(tier, false), true);
}

void MultiplayerController::RefreshMapPane() {
  if (IRankingMap* map = IRankingMap::Current()) map->RefreshMultiplayerStatus();
}
