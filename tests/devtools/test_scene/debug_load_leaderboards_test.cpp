/*
 * Runs the leaderboard load loop with no service behind it and checks how many tiers it counts.
 * The test starts the loop on the multiplayer controller over a three-tier career and steps the
 * engine for longer than the loop needs, while a recording map notes the tiers it is asked about.
 */
#include "devtools/test_scene/debug_load_leaderboards.h"

#include <gtest/gtest.h>

#include <vector>

#include "content/game_data.h"
#include "engine/engine.h"
#include "online/i_ranking_map.h"
#include "online/multiplayer_controller.h"
#include "race/career/career_test_support.h"
#include "race/career/race_manager.h"
#include "support/engine_fixture.h"

namespace {

// Makes itself the current map for as long as it lives, so it has to exist before the loop starts.
class RecordingMap final : public IRankingMap {
 public:
  RecordingMap() { SetCurrent(this); }
  ~RecordingMap() override { ClearCurrent(this); }
  void RefreshMultiplayerStatus() override {}
  void CheckMultiplayerLoadStatus(int32_t tier) override { checked.push_back(tier); }
  std::vector<int32_t> checked;
};

using DebugLoadLeaderboardsTest = EngineTest;

// Without any service: one more tier every 10 s, up to the career's tiers.
TEST_F(DebugLoadLeaderboardsTest, CountsATierLoadedEveryTenSecondsUpToTheTiers) {
  GameData::SetInstance(career_test::MakeCareer(3));
  RaceManager::Instance().Init();
  RecordingMap map;
  MultiplayerController::Init();
  DebugLoadLeaderboards::Start(*MultiplayerController::instance());
  // Frames for one step at 60 a second, plus five so that the step is surely over.
  const int framesPerStep = static_cast<int>(DebugLoadLeaderboards::kStepSeconds * 60) + 5;
  // Five steps for three tiers: the two extra would expose a count that runs past the last tier.
  for (int step = 1; step <= 5; ++step)
    for (int i = 0; i < framesPerStep; ++i) engine::Engine::Step();
  EXPECT_EQ(MultiplayerController::loadedLeaderboards(), 3);
  EXPECT_EQ(map.checked, (std::vector<int32_t>{1, 2, 3}));
  GameData::SetInstance(nullptr);
}

}  // namespace
