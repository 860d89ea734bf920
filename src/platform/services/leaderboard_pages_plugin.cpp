#include "platform/services/leaderboard_pages_plugin.h"

#include <utility>

#include "platform/services/game_service_client.h"
#include "platform/installed_service.h"

namespace platform {
namespace {

using Installed = InstalledService<LeaderboardPagesPlugin, StandInLeaderboardPagesPlugin>;

}  // namespace

LeaderboardPagesPlugin& LeaderboardPagesPlugin::Current() { return Installed::Current(); }

void LeaderboardPagesPlugin::Install(std::unique_ptr<LeaderboardPagesPlugin> plugin) {
  Installed::Install(std::move(plugin));
}

StandInLeaderboardPagesPlugin& StandInLeaderboardPagesPlugin::Install() { return Installed::InstallNew(); }

void StandInLeaderboardPagesPlugin::LoadTopScores(const std::string& leaderboardId, int32_t count) {
  calls.Record("loadTopScores", {leaderboardId, std::to_string(count)});
  // The client is looked up on each call, so one installed after this plug-in still gets the
  // request.
  GameServiceClient::Current().LoadTopScores(leaderboardId, count);
}

void StandInLeaderboardPagesPlugin::LoadPlayerCenteredScores(const std::string& leaderboardId, int32_t count) {
  calls.Record("loadPlayerCenteredScores", {leaderboardId, std::to_string(count)});
  GameServiceClient::Current().LoadPlayerCenteredScores(leaderboardId, count);
}

void StandInLeaderboardPagesPlugin::LoadMoreScores(int32_t count) {
  calls.Record("loadMoreScores", {std::to_string(count)});
  // No board is named here: the client continues from the last page it gave, so a top or
  // player-centred load has to come first.
  GameServiceClient::Current().LoadMoreScores(count);
}

}  // namespace platform
