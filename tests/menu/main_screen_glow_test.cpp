// The main screen's map glows as the menu scene builds them: the scene's
// looping animation lights them in turn, each fading in to half strength.

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animation.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/render/sprite_display.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "menu_scene/menu_scene.h"
#include "race/scene/game_carrier_scene.h"
#include "menu/panes/main_pane.h"
#include "menu_test_support.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;

class MainScreenGlowTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    menu_test::PrepareMenu();
    engine::SceneManager::LoadScene(kMenuSceneName);
    Engine::Step();
    for (int i = 0; i < 120 && !menu_test::MenuSettled(); ++i) Engine::Step();
    pane = engine::FindFirstComponent<MainPane>();
  }
  // The main screen's animation from its start, the glows dark.
  void Restart() {
    for (const auto& glow : pane->mapGlows) {
      engine::Color color = glow->color();
      color.a = 0;
      glow->SetColor(color);
    }
    engine::ClipPlayer* player = pane->GetComponent<engine::ClipPlayer>();
    ASSERT_TRUE(player) << "the main screen has no animation";
    player->Stop();
    player->Play();
  }
  float Alpha(size_t glow) const { return pane->mapGlows.at(glow)->color().a; }

  MainPane* pane = nullptr;
};

TEST_F(MainScreenGlowTest, TheMapGlowsLightInTurnOverAndOver) {
  ASSERT_TRUE(pane);
  ASSERT_EQ(pane->mapGlows.size(), 2u);
  Restart();
  // Seconds into the animation's three-second loop, and what each glow shows.
  struct Moment {
    float at;
    float first, second;
  };
  const Moment moments[] = {
      {0.4f, 0, 0},       // nothing lit yet
      {1.2f, 0.5f, 0},    // the first faded in over half a second
      {2.7f, 0.5f, 0.5f}, // then the second
      {4.2f, 0.5f, 0.5f}, // the loop lit the first again from nothing, back to half
  };
  float t = 0;
  bool restarted = false;
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.at);
    while (t < m.at) {
      Engine::Step(1.0f / 60);
      t += 1.0f / 60;
      if (t > 3.5f && t < 3.9f && Alpha(0) < 0.4f) restarted = true;
    }
    EXPECT_NEAR(Alpha(0), m.first, 0.02f);
    EXPECT_NEAR(Alpha(1), m.second, 0.02f);
  }
  EXPECT_TRUE(restarted) << "the second pass did not light the first glow again";
}

TEST_F(MainScreenGlowTest, AGlowIndexThatDoesNotReadOrNamesNoGlowDoesNothing) {
  ASSERT_TRUE(pane);
  for (const char* index : {"x", "", "2", "-1", "1.5"}) {
    SCOPED_TRACE(index);
    engine::LogCapture capture;
    pane->AnimateGlow(std::string(index));
    Engine::Run(40);
    EXPECT_LE(capture.Count(engine::LogLevel::Error), 0u);
  }
}

}  // namespace
