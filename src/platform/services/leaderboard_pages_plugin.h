#pragma once
// The device's leaderboard pages plug-in (the Java class kJavaClass): asks the
// online game service for pages of a board's entries, which arrive as the
// service client's ScoresLoaded, one per page (a failed page as
// ScoresLoadFailed), not as messages of its own. The plug-in's calls return
// nothing. The pattern every device plug-in follows is in device_plugin.h.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/device_plugin.h"

namespace platform {

class LeaderboardPagesPlugin {
 public:
  static constexpr std::string_view kJavaClass = "com.orvikgames.gpsexpansion.UnityPlugin";

  virtual ~LeaderboardPagesPlugin() = default;
  // The plug-in's own calls: loadTopScores, loadPlayerCenteredScores and
  // loadMoreScores; `count` is the asker's round.
  virtual void LoadTopScores(const std::string& leaderboardId, int32_t count) = 0;
  virtual void LoadPlayerCenteredScores(const std::string& leaderboardId, int32_t count) = 0;
  virtual void LoadMoreScores(int32_t count) = 0;

  static LeaderboardPagesPlugin& Current();
  // Takes ownership; null puts a fresh stand-in back.
  static void Install(std::unique_ptr<LeaderboardPagesPlugin> plugin);
};

// Records every call and pages through the installed service client, as the
// plug-in on a phone does: the client's scripted boards answer.
class StandInLeaderboardPagesPlugin final : public LeaderboardPagesPlugin {
 public:
  // Installs a fresh stand-in and returns it; valid until the next reset or Install.
  static StandInLeaderboardPagesPlugin& Install();

  void LoadTopScores(const std::string& leaderboardId, int32_t count) override;
  void LoadPlayerCenteredScores(const std::string& leaderboardId, int32_t count) override;
  void LoadMoreScores(int32_t count) override;

  PluginCallLog calls;
};

}  // namespace platform
