// The video promotion's place in the menus: one widget a run, however often
// the menu is built, and drawn only while the menu is the active scene.

#include <gtest/gtest.h>

#include <string>

#include "ads/instant_video.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "engine/world/lifecycle.h"
#include "race/career/race_scenes.h"
#include "menu/menu_test_support.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;

class VideoPromotionTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    menu_test::PrepareMenu();
    if (!engine::SceneManager::HasScene("Elsewhere")) engine::SceneManager::RegisterScene("Elsewhere", [] {});
  }
  static void Load(std::string_view scene) {
    engine::SceneManager::LoadScene(scene);
    Engine::Run(2);
  }
};

TEST_F(VideoPromotionTest, OneWidgetARunShownOnlyInTheMenu) {
  Load(kMenuSceneName);
  InstantVideo* widget = InstantVideo::instance.Get();
  ASSERT_NE(widget, nullptr);
  EXPECT_FALSE(widget->hasAd) << "no video on offer";
  EXPECT_TRUE(widget->gameObject().activeInHierarchy());
  for (const std::string_view scene : {std::string_view("Elsewhere"), kMenuSceneName, kMenuSceneName}) {
    SCOPED_TRACE(std::string(scene));
    Load(scene);
    EXPECT_EQ(InstantVideo::instance.Get(), widget);
    EXPECT_EQ(engine::FindComponents<InstantVideo>(true).size(), 1u);
    EXPECT_EQ(widget->gameObject().activeInHierarchy(), scene == kMenuSceneName);
  }
}

}  // namespace
