#include "core/app_state_event_dispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global.h"
#include "core/persistent_anchor.h"
#include "engine/world/game_object.h"
#include "engine/assets/scene_manager.h"
#include "support/engine_fixture.h"

namespace {

class AppStateEventDispatcherTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    for (const char* name : {"Loader", "Menu", "IntersceneLoader", "AfterBossLoader", "loader"})
      engine::SceneManager::RegisterScene(name, [] {});
    AppStateEventDispatcher::Create();
    subscriptions.push_back(AppStateEventDispatcher::WillPause.Subscribe([this] { events.push_back("pause"); }));
    subscriptions.push_back(AppStateEventDispatcher::WillResume.Subscribe([this] { events.push_back("resume"); }));
    subscriptions.push_back(AppStateEventDispatcher::WillLoseFocus.Subscribe([this] { events.push_back("lose"); }));
    subscriptions.push_back(
        AppStateEventDispatcher::WillRegainFocus.Subscribe([this] { events.push_back("regain"); }));
    subscriptions.push_back(AppStateEventDispatcher::WillQuit.Subscribe([this] { events.push_back("quit"); }));
  }
  void EnterScene(const char* name) {
    engine::SceneManager::LoadScene(name);
    engine::Engine::Step();
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), name);
  }
  void BackgroundAndBack() {
    engine::Engine::EnterBackground();
    engine::Engine::Step();
    engine::Engine::ReturnToForeground();
    engine::Engine::Step();
  }

  std::vector<std::string> events;
  std::vector<engine::Subscription> subscriptions;
};

TEST_F(AppStateEventDispatcherTest, CreatesOneDispatcherUnderTheAnchor) {
  AppStateEventDispatcher::Create();
  ASSERT_TRUE(AppStateEventDispatcher::instance);
  EXPECT_EQ(engine::FindComponents<AppStateEventDispatcher>().size(), 1u);
  EXPECT_EQ(AppStateEventDispatcher::instance->transform().parent(), &PersistentAnchor::Get());
  EXPECT_EQ(AppStateEventDispatcher::instance->gameObject().name, "AppStateEventDispatcher");
}

TEST_F(AppStateEventDispatcherTest, ReportsPauseAndFocusOutsideTheLoader) {
  EnterScene("Menu");
  BackgroundAndBack();
  EXPECT_EQ(events, (std::vector<std::string>{"lose", "pause", "resume", "regain"}));
}

TEST_F(AppStateEventDispatcherTest, LoaderSuppressesPauseAndFocusButNotQuit) {
  EnterScene("Loader");
  BackgroundAndBack();
  EXPECT_TRUE(events.empty());
  engine::Engine::Quit();
  EXPECT_EQ(events, std::vector<std::string>{"quit"});
}

TEST_F(AppStateEventDispatcherTest, SurvivesTheLoaderIntoTheMenu) {
  EnterScene("Loader");
  EnterScene("Menu");
  BackgroundAndBack();
  EXPECT_EQ(events.size(), 4u);
}

TEST_F(AppStateEventDispatcherTest, OnlyTheExactNameLoaderSuppresses) {
  EXPECT_FALSE(Global::PauseEventSuppressed());  // before any scene
  struct Case {
    const char* scene;
    bool suppressed;
  } cases[] = {
      {"Loader", true}, {"IntersceneLoader", false}, {"AfterBossLoader", false}, {"loader", false}, {"Menu", false},
  };
  for (const auto& c : cases) {
    EnterScene(c.scene);
    EXPECT_EQ(Global::PauseEventSuppressed(), c.suppressed) << c.scene;
  }
}

}  // namespace
