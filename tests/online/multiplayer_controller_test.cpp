#include "online/multiplayer_controller.h"

#include <gtest/gtest.h>

#include "core/persistent_anchor.h"
#include "engine/engine.h"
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

}  // namespace
