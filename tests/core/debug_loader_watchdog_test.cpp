/*
 * Spawns a DebugLoaderWatchdog, carries it through a scene load and sixty frames, and checks that
 * it is still alive, has counted the frames and their time, and has logged nothing. It then kills
 * the watchdog and checks that its object is gone.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/debug_loader_watchdog.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "engine/world/object.h"
#include "support/engine_fixture.h"

namespace {

class DebugLoaderWatchdogTest : public EngineTest {};

TEST_F(DebugLoaderWatchdogTest, CountsThroughSceneLoadsSilentlyUntilKilled) {
  engine::SceneManager::RegisterScene("WatchdogTests.Empty", [] {});
  engine::Engine::Run(30);
  engine::LogCapture capture;
  DebugLoaderWatchdog* watchdog = DebugLoaderWatchdog::Spawn();
  ASSERT_NE(watchdog, nullptr);
  engine::GameObject* object = &watchdog->gameObject();
  EXPECT_EQ(object->name.rfind("WD", 0), 0u) << object->name;
  EXPECT_GT(object->name.size(), 2u) << "the game time follows";

  engine::SceneManager::LoadScene("WatchdogTests.Empty");
  engine::Engine::Run(60);
  ASSERT_TRUE(object->IsAlive()) << "it survives the loader's scene changes";
  EXPECT_GE(watchdog->frames, 59);
  EXPECT_NEAR(watchdog->elapsed, watchdog->frames / 60.0f, 1e-3f);
  EXPECT_FALSE(capture.Contains("WD")) << "it writes nothing";

  // A Ref turns false once its object is destroyed, so it can still be tested after Kill, when the
  // raw pointer may dangle.
  engine::Ref<engine::GameObject> kept = object;
  watchdog->Kill();
  engine::Engine::Step();
  EXPECT_FALSE(kept);
}

}  // namespace
