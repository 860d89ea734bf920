#pragma once
// Keeps ranking play current while the game runs: the leaderboards reloaded
// every five minutes and the ladders' opponents drawn again every two, both
// only while ranking play is usable (and the draw not during a ranking
// race); otherwise each loop looks again every 30 s. Game time throughout.
// Made by online play's start-up, only with the switch on.

#include <cstdint>
#include <string_view>

#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "engine/world/routine.h"

class MultiplayerDataRefresher : public engine::Behaviour {
  CALLABLE_METHODS(MultiplayerDataRefresher, engine::Behaviour, StartRefreshCor, RankingRefreshCor)

 public:
  static constexpr std::string_view typeName = "MultiplayerDataRefresher";
  static constexpr float kPollSeconds = 30;

  // The refresher on its own object under the persistent anchor.
  static void Init();
  // Null until Init, and once its object is gone.
  static MultiplayerDataRefresher* instance();

  // Each starts its loop, on a new refresher when the last one is gone.
  void StartRefreshCheck();
  void RankingRefresh();

  engine::Routine StartRefreshCor();
  engine::Routine RankingRefreshCor();

  int32_t leaderboardRefreshMinutes = 5;
  int32_t rankingRefreshMinutes = 2;
};
