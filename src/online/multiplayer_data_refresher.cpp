/*
 * Two endless coroutines keep ranking play current: one forces a reload of the tier boards, the
 * other has the ladders' opponents drawn again. On each turn a loop asks the controller whether
 * ranking play is usable, then waits out its own interval or the short poll. Both run on one
 * refresher held in a resettable slot, which a start call fills when it finds it empty.
 */
#include "online/multiplayer_data_refresher.h"

#include "core/behaviour_extensions.h"
#include "core/creation_helper.h"
#include "core/persistent_anchor.h"
#include "engine/world/object.h"
#include "engine/world/resettable_static.h"
#include "online/multiplayer_controller.h"

namespace {

engine::Ref<MultiplayerDataRefresher>& Slot() {
  return engine::ResettableStatic<MultiplayerDataRefresher, engine::Ref<MultiplayerDataRefresher>>();
}

MultiplayerDataRefresher* Existing() {
  if (!MultiplayerDataRefresher::instance()) MultiplayerDataRefresher::Init();
  return MultiplayerDataRefresher::instance();
}

}  // namespace

void MultiplayerDataRefresher::Init() {
  Slot() = engine::Ref<MultiplayerDataRefresher>(
      CreationHelper::SpawnScriptInstance<MultiplayerDataRefresher>(&PersistentAnchor::Get()));
}

MultiplayerDataRefresher* MultiplayerDataRefresher::instance() { return Slot().Get(); }

void MultiplayerDataRefresher::StartRefreshCheck() {
  if (MultiplayerDataRefresher* refresher = Existing())
    BehaviourExtensions::StartRoutine(*refresher, METHOD_NAME(MultiplayerDataRefresher, StartRefreshCor));
}

void MultiplayerDataRefresher::RankingRefresh() {
  if (MultiplayerDataRefresher* refresher = Existing())
    BehaviourExtensions::StartRoutine(*refresher, METHOD_NAME(MultiplayerDataRefresher, RankingRefreshCor));
}

engine::Routine MultiplayerDataRefresher::StartRefreshCor() {
  for (;;) {
    // Tested when the wait begins: the reload follows whatever happens meanwhile.
    if (MultiplayerController::CanUseMultiplayer()) {
      co_await engine::WaitSeconds(static_cast<float>(leaderboardRefreshMinutes) * 60.0f);
      // Forced, so stored boards are asked for again, and not counted, so the load-round number
      // stays as it is.
      MultiplayerController::GetAllDataForTier(true, true);
    } else {
      co_await engine::WaitSeconds(kPollSeconds);
    }
  }
}

engine::Routine MultiplayerDataRefresher::RankingRefreshCor() {
  for (;;) {
    // The first test can also hold because a ranking race is under way, so the second is needed to
    // send that case to the short poll.
    if (MultiplayerController::CanUseMultiplayer() && !MultiplayerController::IsInMultiplayerRace()) {
      co_await engine::WaitSeconds(static_cast<float>(rankingRefreshMinutes) * 60.0f);
      MultiplayerController::SetRankingOpponents();
    } else {
      co_await engine::WaitSeconds(kPollSeconds);
    }
  }
}
