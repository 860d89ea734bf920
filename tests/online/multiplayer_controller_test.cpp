#include "online/multiplayer_controller.h"

#include <gtest/gtest.h>

#include "core/persistent_anchor.h"
#include "engine/engine.h"
#include "content/race_data.h"
#include "online/multiplayer_player_data.h"
#include "race/career/i_career_services.h"
#include "support/engine_fixture.h"

namespace {

using MultiplayerControllerTest = EngineTest;

TEST_F(MultiplayerControllerTest, IsSetUpOnceUnderTheAnchorAndKeepsOnlinePlayOff) {
  MultiplayerController::Init();
  MultiplayerController::Init();
  EXPECT_EQ(PersistentAnchor::Get().childCount(), 1);
  ASSERT_NE(PersistentAnchor::Get().Find("Multiplayer"), nullptr);
  MultiplayerController& controller = *MultiplayerController::instance();
  EXPECT_FALSE(controller.initialised) << "its set-up runs on later frames";
  engine::Engine::Step();
  EXPECT_TRUE(controller.initialised);
  ASSERT_NE(IOnlinePlay::Current(), nullptr);
  EXPECT_FALSE(IOnlinePlay::Current()->CanUseMultiplayer());
  EXPECT_FALSE(MultiplayerController::CanUseMultiplayer());
}

// Offline no race goes online: every race falls back to the game's own start.
TEST_F(MultiplayerControllerTest, OfflineNoRaceGoesOnlineAndEveryLadderPlaceIsEmpty) {
  MultiplayerController::Init();
  for (RaceVariant variant : {RaceVariant::Influence, RaceVariant::Zone, RaceVariant::Boss, RaceVariant::Daily,
                              RaceVariant::Modified, RaceVariant::Limited, RaceVariant::Master,
                              RaceVariant::Tutorial}) {
    SCOPED_TRACE(static_cast<int>(variant));
    EXPECT_FALSE(MultiplayerController::CanUseMultiplayer(variant));
  }
  EXPECT_FALSE(MultiplayerController::GoRaceMultiplayer(InfluenceRaceData()));
  for (const auto& tier : MultiplayerPlayerData::rankingOpponents()) EXPECT_TRUE(tier.empty());
  EXPECT_EQ(MultiplayerPlayerData::OpponentCurrentPlayerFromScorePosition("board"), nullptr);
  EXPECT_EQ(MultiplayerController::nextUsedOpponent(), nullptr);
}

// An online player is known by name and player id together.
TEST_F(MultiplayerControllerTest, ARacedOpponentIsMarkedByNameAndPlayerId) {
  Opponent first;
  first.name = "Sam";
  first.multiPlayerId = "p1";
  Opponent namesake = first;
  namesake.multiPlayerId = "p2";
  MultiplayerPlayerData::MarkOpponentAsUsed(first);
  MultiplayerPlayerData::MarkOpponentAsUsed(first);
  EXPECT_TRUE(MultiplayerPlayerData::WasUsed(first));
  EXPECT_FALSE(MultiplayerPlayerData::WasUsed(namesake));
  engine::Engine::Reset();
  EXPECT_FALSE(MultiplayerPlayerData::WasUsed(first)) << "a new process starts afresh";
}

}  // namespace
