/*
 * Forwards each request to the pages plug-in or the service client and returns at once without a
 * result.
 */
#include "online/multiplayer_android.h"

#include "platform/services/game_service_client.h"
#include "platform/services/leaderboard_pages_plugin.h"

void MultiplayerAndroid::GetTopScores(const std::string& leaderboardId, int32_t loadRound) {
  platform::LeaderboardPagesPlugin::Current().LoadTopScores(leaderboardId, loadRound);
}

void MultiplayerAndroid::GetCenteredScores(const std::string& leaderboardId, int32_t loadRound) {
  platform::LeaderboardPagesPlugin::Current().LoadPlayerCenteredScores(leaderboardId, loadRound);
}

// Takes no board id, so what "more" continues from is left to the plug-in.
void MultiplayerAndroid::GetMoreScores(int32_t count) { platform::LeaderboardPagesPlugin::Current().LoadMoreScores(count); }

void MultiplayerAndroid::GetPlayerScore(const std::string& leaderboardId) {
  // Unlike the page requests this carries no load round, so its answer cannot be matched to one.
  platform::GameServiceClient::Current().LoadCurrentPlayerScore(leaderboardId, platform::LeaderboardTimeSpan::AllTime,
                                                                 platform::LeaderboardCollection::Public);
}
