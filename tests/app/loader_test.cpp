// The start-up through the loading scene, headless and frame by frame over
// the packaged content: the boot scene hands on to "Loader", the loader runs
// the start-up one step per frame under its bar and tips, reports the
// session start, waits for the entry interstitial and leaves the menu
// behind it with saves and menu input let through again.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ads/ad_manager.h"
#include "ads/instant_video.h"
#include "engine/animation/tweens.h"
#include "app/boot_scene.h"
#include "app/game_boot.h"
#include "core/global.h"
#include "engine/assets/preferences.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "engine/world/time.h"
#include "map/gfx_loader.h"
#include "map/loader.h"
#include "map/loader_scene.h"
#include "map/privacy_policy.h"
#include "menu/control/menu_control.h"
#include "platform/fake_local_clock.h"
#include "platform/notification_plugin.h"
#include "player/game_session_info.h"
#include "player/save_manager.h"
#include "services/analytics.h"
#include "services/first_session_analytics_timer.h"
#include "support/engine_fixture.h"
#include "platform/services/ad_plugin.h"
#include "platform/stand_in_device_facts.h"
#include "support/ad_network_script.h"
#include "support/sent_analytics.h"

namespace {

using engine::Engine;
using platform::LocalClock;

// Frames at 60 per second: the longest wait (5 s of interstitial) and the
// start-up before it fit with room to spare.
constexpr int kStepLimit = 600;

struct Seen {
  float bar;
  int tip;
  bool inputEnabled;
  bool savesHeld;
};

class LoaderTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The policy was accepted on an earlier start (its first run is
    // first_run_test's).
    engine::Preferences::SetInt(PrivacyPolicy::kAcceptedPrefKey, 1);
    PrepareGame({});
  }
  // A returning player: the session after `sessions` earlier ones, with
  // enough fuel burned for the entry interstitial to be waited for.
  static void SeedReturningPlayer(int sessions, bool entryAd) {
    engine::Preferences::SetInt(PrivacyPolicy::kAcceptedPrefKey, 1);
    engine::Preferences::SetInt(GameSessionInfo::kSessionCountKey, sessions);
    if (entryAd) engine::Preferences::SetString(AdManager::kFuelUsedKey, "60");
  }
  // Boots from "Boot" and records what the loader shows each frame it exists.
  std::vector<Seen> Boot(int readyAfterFrames = -1) {
    engine::SceneManager::LoadScene(kBootSceneName);
    // The last frame's picture is drawn by the loader as it removes itself.
    float bar = 0;
    int tip = -1;
    engine::Subscription shown = Loader::ShownEvent.Subscribe([&bar, &tip](float value, int index) {
      bar = value;
      tip = index;
    });
    std::vector<Seen> seen;
    bool sawLoader = false;
    // Counted from the loader's first frame, after the boot scene's checks.
    int loaderFrames = 0;
    for (int frame = 0; frame < kStepLimit; ++frame) {
      if (readyAfterFrames >= 0 && loaderFrames == readyAfterFrames) ad_script::InterstitialLoaded();
      if (Loader::instance) ++loaderFrames;
      const bool existed = Loader::instance.Get() != nullptr;
      Engine::Step();
      if (Loader* loader = Loader::instance.Get()) {
        sawLoader = true;
        seen.push_back({bar, tip, MenuControl::InputEnabled(), Global::initDone() && SaveManager::Instance().SuppressSaves()});
        tips = loader->tips;
        if (!menuSeenWhileLoading) menuSeenWhileLoading = engine::SceneManager::ActiveSceneName() == kMenuSceneName;
      } else if (sawLoader || existed) {
        // Its last frame: what it showed as it went, input released.
        seen.push_back({bar, tip, MenuControl::InputEnabled(), SaveManager::Instance().SuppressSaves()});
        break;
      }
    }
    return seen;
  }
  std::vector<std::string> tips;
  bool menuSeenWhileLoading = false;
};

TEST_F(LoaderTest, BootsThroughTheLoaderToTheMenuOneStepPerFrame) {
  engine::SceneManager::SetLoadFrames(10);
  const std::vector<Seen> seen = Boot();
  ASSERT_GE(seen.size(), 4u);
  ASSERT_FALSE(Loader::instance) << "the loader removes itself";
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), kMenuSceneName);
  EXPECT_TRUE(menuSeenWhileLoading) << "the loader stays on screen over the loaded menu";

  // The frame the scene is built shows nothing yet; the loader's first frame
  // is the next one.
  size_t first = 0;
  while (first < seen.size() && seen[first].tip < 0) ++first;
  ASSERT_LT(first + 3, seen.size());
  EXPECT_FLOAT_EQ(seen[first].bar, 0.1f);
  EXPECT_EQ(seen[first].tip, 0);
  EXPECT_FLOAT_EQ(seen[first + 1].bar, 0.2f);
  EXPECT_EQ(seen[first + 1].tip, 1);
  EXPECT_TRUE(Global::initDone());
  // Offline, online play starts the menu's load within the first pass, so
  // from the third frame the bar follows the load: 0.4 + 0.2 × progress.
  bool halfway = false;
  float last = 0.2f;
  for (size_t i = first + 2; i < seen.size() && seen[i].tip <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(seen[i].bar, 0.4f);
    EXPECT_LE(seen[i].bar, 0.6f + 1e-5f);
    EXPECT_GE(seen[i].bar, last) << "the bar never goes back";
    last = seen[i].bar;
    if (seen[i].tip == 3) halfway = true;
    // Tip 3 comes the first time the load is past half way.
    if (seen[i].bar > 0.5f + 1e-5f) {
      EXPECT_EQ(seen[i].tip, 3);
    }
  }
  EXPECT_TRUE(halfway);
  // Without an entry interstitial to wait for, the bar goes straight to 1.
  EXPECT_FLOAT_EQ(seen.back().bar, 1);
  EXPECT_EQ(seen.back().tip, 5);
  for (size_t i = first + 2; i + 1 < seen.size(); ++i) {
    EXPECT_FALSE(seen[i].inputEnabled) << "menu input is held back while the loader exists, frame " << i;
    EXPECT_TRUE(seen[i].savesHeld) << "saves are held back from the first pass on, frame " << i;
  }
  EXPECT_TRUE(seen.back().inputEnabled) << "released as the loader goes";
  EXPECT_FALSE(seen.back().savesHeld);

  const std::set<std::string> distinct(tips.begin(), tips.end());
  EXPECT_EQ(tips.size(), 6u);
  EXPECT_EQ(distinct.size(), 6u) << "six different tips";
}

// The entry interstitial: waited for up to 5 s while the bar runs from 0.6
// to 1, shown as soon as it is ready.
TEST_F(LoaderTest, WaitsForTheEntryInterstitialAtMostFiveSeconds) {
  struct Case {
    const char* name;
    bool entryAd;
    int readyAfterFrames;  // -1: never ready
    float minSeconds, maxSeconds;
    int shown;
    // Online, the stand-in network never answering its loads.
    bool silentNetwork = false;
  };
  // Start-up and the menu's load take well under half a second.
  const Case cases[] = {
      {"ready after 2 s", true, 120, 2.0f, 2.5f, 1},
      {"never ready", true, -1, 5.0f, 5.5f, 0},
      {"not waited for", false, -1, 0.0f, 0.5f, 0},
      {"asked for, never answered", true, -1, 5.0f, 5.5f, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Reset();
    dataDir = std::make_unique<TempDataDir>();
    engine::Application::SetPersistentDataPath(dataDir->path());
    setenv("DRAGSTRIP_DATA_DIR", dataDir->path().c_str(), 1);
    PrepareGame({});
    SeedReturningPlayer(3, c.entryAd);
    if (c.silentNetwork) {
      platform::StandInDeviceFacts::Install().networkAccess = platform::NetworkAccess::LocalNetwork;
      platform::StandInAdPlugin::Install().interstitialAnswer = platform::AdLoadAnswer::Never;
    }
    const std::vector<Seen> seen = Boot(c.readyAfterFrames);
    if (c.silentNetwork) {
      EXPECT_EQ(ad_script::Plugin().calls.Count("requestInterstitialAd"), 1u);
    }
    ASSERT_FALSE(Loader::instance);
    const float seconds = static_cast<float>(seen.size()) / 60;
    EXPECT_GE(seconds, c.minSeconds);
    EXPECT_LE(seconds, c.maxSeconds);
    EXPECT_EQ(ad_script::InterstitialsShown(), static_cast<size_t>(c.shown));
    EXPECT_FLOAT_EQ(seen.back().bar, 1);
    float last = 0;
    for (const Seen& s : seen) {
      EXPECT_GE(s.bar + 1e-5f, last);
      last = s.bar;
    }
  }
}

TEST_F(LoaderTest, ReportsTheSessionStart) {
  // First launch: the held-back event, sent once the name window showed,
  // and no session start reported.
  Boot();
  ASSERT_FALSE(Loader::instance);
  ASSERT_TRUE(GameSessionInfo::IsFirst());
  EXPECT_FALSE(Analytics::FindPendingEvent("1st_session_start"));
  const std::vector<AnalyticsEvent> first = SentAnalytics("1st_session_start");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].IntParameter("loader"), 1);
  EXPECT_EQ(first[0].IntParameter("name_popup"), 1);
  EXPECT_TRUE(SentAnalytics("session_start_basic").empty());
  EXPECT_TRUE(SentAnalytics("session_start_adv").empty());
  EXPECT_TRUE(engine::FindFirstComponent<FirstSessionAnalyticsTimer>()) << "the first session is timed";

  // The second launch: both events, with the session numbers.
  Engine::Reset();
  engine::Application::SetPersistentDataPath(dataDir->path());
  PrepareGame({});
  platform::FakeLocalClock::Install(LocalClock::TicksFromDate(2026, 5, 4, 13, 1));
  Boot();
  ASSERT_EQ(GameSessionInfo::sessionNumber, 2);
  EXPECT_FALSE(Analytics::FindPendingEvent("1st_session_start"));
  const std::vector<AnalyticsEvent> basic = SentAnalytics("session_start_basic");
  ASSERT_EQ(basic.size(), 1u);
  EXPECT_EQ(basic[0].IntParameter("previous_session_number"), 1);
  EXPECT_EQ(basic[0].IntParameter("session_number"), 2);
  EXPECT_EQ(basic[0].TextParameter("entry_hour"), "13-14");
  EXPECT_EQ(basic[0].TextParameter("current_tier"), "T1");
  ASSERT_TRUE(basic[0].TextParameter("equipped_car_id"));
  EXPECT_EQ(basic[0].TextParameter("equipped_car_id")->substr(0, 1), "c");
  EXPECT_FALSE(basic[0].Find("notif_id")) << "not opened from a notification";
  EXPECT_EQ(basic[0].BoolParameter("facebook_connected"), false);
  const std::vector<AnalyticsEvent> adv = SentAnalytics("session_start_adv");
  ASSERT_EQ(adv.size(), 1u);
  for (const char* key : {"spend_silver_upgrades", "spend_gold_upgrades", "spend_silver_cars", "spend_gold_cars",
                          "total_early", "total_perfect", "total_late"})
    EXPECT_EQ(adv[0].IntParameter(key), 0) << key;
  EXPECT_FALSE(engine::FindFirstComponent<FirstSessionAnalyticsTimer>()) << "only the first session is timed";

  // The third, opened from the fuel notification.
  Engine::Reset();
  engine::Application::SetPersistentDataPath(dataDir->path());
  PrepareGame({});
  platform::StandInNotificationPlugin::Install().launchNumber = 3;
  Boot();
  ASSERT_EQ(SentAnalytics("session_start_basic").size(), 1u);
  EXPECT_EQ(SentAnalytics("session_start_basic")[0].TextParameter("notif_id"), "3");
}

TEST(LoaderHourBucket, AMinutePastTheHourCountsAsTheNextHour) {
  const struct {
    int hour, minute;
    const char* bucket;
  } cases[] = {{13, 0, "12-13"}, {13, 1, "13-14"}, {23, 30, "23-0"}, {0, 0, "23-0"},
               {2, 10, "0-3"},   {4, 0, "3-5"},    {5, 0, "3-5"},   {6, 0, "5-6"}};
  for (const auto& c : cases)
    EXPECT_EQ(Loader::GetAnalyticsTime(c.hour, c.minute), c.bucket) << c.hour << ":" << c.minute;
}

TEST_F(LoaderTest, ASecondManualStartStartsNothing) {
  engine::SceneManager::LoadScene(kLoaderSceneName);
  int menuLoads = 0;
  engine::Subscription loaded = engine::SceneManager::sceneLoaded.Subscribe([&menuLoads](const std::string& name) {
    if (name == kMenuSceneName) ++menuLoads;
  });
  for (int i = 0; i < 3; ++i) Engine::Step();
  ASSERT_TRUE(Loader::instance);
  ASSERT_TRUE(Loader::manualLoadStarted()) << "offline, online play started the load in the first pass";
  Loader::instance->LoadManualStart();
  for (int i = 0; i < kStepLimit && Loader::instance; ++i) Engine::Step();
  EXPECT_EQ(menuLoads, 1);
}

TEST_F(LoaderTest, TheLoadingGraphicTurnsOnceInASecondAndHides) {
  engine::GameObject* object = engine::GameObject::Create("Graphic");
  GFXLoader* graphic = object->AddComponent<GFXLoader>();
  for (int i = 0; i < 30; ++i) Engine::Step(1.0f / 60);
  EXPECT_NEAR(graphic->turned(), 180, 12);
  EXPECT_TRUE(object->activeSelf());
  for (int i = 0; i < 40; ++i) Engine::Step(1.0f / 60);
  EXPECT_FLOAT_EQ(graphic->turned(), 360);
  EXPECT_FALSE(object->activeSelf());
}

// The video promotion is looked at once when the first cloud save has been
// dealt with, and again as the loader leaves; the menu finds the one widget
// of the run and makes no second.
TEST_F(LoaderTest, TheVideoPromotionIsRefreshedOnceByTheLoadAndOnceAtItsEnd) {
  InstantVideo* widget = nullptr;
  {
    engine::BuildScope scope;
    engine::GameObject* root = engine::GameObject::Create("Promotion");
    engine::GameObject* object = engine::GameObject::Create("Widget");
    object->transform().SetParent(&root->transform(), false);
    widget = object->AddComponent<InstantVideo>();
    widget->hasAd = true;
  }
  // Sent home at once after each slide it starts: each counts one refresh.
  int slides = 0;
  const auto sendHome = [&] {
    if (!engine::Tweens::IsAnimated(&widget->transform())) return;
    ++slides;
    widget->Hide(true);
  };
  sendHome();
  ASSERT_EQ(slides, 1) << "its own start";
  engine::SceneManager::LoadScene(kBootSceneName);
  bool sawLoader = false;
  for (int frame = 0; frame < kStepLimit && !(sawLoader && !Loader::instance); ++frame) {
    sawLoader = sawLoader || Loader::instance;
    Engine::Step();
    sendHome();
  }
  ASSERT_TRUE(sawLoader && !Loader::instance) << "the loader never finished";
  // A slide that the leaving loader started outlives it.
  EXPECT_EQ(slides, 3);
  EXPECT_EQ(InstantVideo::instance.Get(), widget);
  EXPECT_EQ(engine::FindComponents<InstantVideo>(true).size(), 1u);
}

}  // namespace
