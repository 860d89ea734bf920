/*
 * Start hands the controller a routine that raises the shared loaded count step by step and passes
 * each new count to the current ranking map, if there is one. GetMoreScores is independent of that
 * routine.
 */
#include "devtools/test_scene/debug_load_leaderboards.h"

#include <algorithm>

#include "engine/world/component.h"
#include "online/i_ranking_map.h"
#include "online/multiplayer_android.h"
#include "online/multiplayer_controller.h"
#include "online/multiplayer_player_data.h"
#include "race/career/race_manager.h"

namespace {

engine::Routine LoadOneTierEvery10s() {
  const int32_t tiers = std::min(RaceManager::Instance().TierCount(), MultiplayerPlayerData::kTierCount);
  // The count is read afresh on each pass: with 3 of 5 tiers loaded, two steps remain.
  while (MultiplayerController::loadedLeaderboards() < tiers) {
    co_await engine::WaitSeconds(DebugLoadLeaderboards::kStepSeconds);
    MultiplayerController::SetLoadedLeaderboards(MultiplayerController::loadedLeaderboards() + 1);
    if (IRankingMap* map = IRankingMap::Current())
      map->CheckMultiplayerLoadStatus(MultiplayerController::loadedLeaderboards());
  }
}

}  // namespace

void DebugLoadLeaderboards::Start(MultiplayerController& controller) { controller.StartRoutine(LoadOneTierEvery10s()); }

void DebugLoadLeaderboards::GetMoreScores() { MultiplayerAndroid::GetMoreScores(0); }
