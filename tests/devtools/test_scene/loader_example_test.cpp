// The ad library's sample loader over the loader base, with a menu scene of
// its own and the stand-in ad network: how the entry phase ends in each case.

#include "devtools/test_scene/loader_example.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/mopub_parameters.h"
#include "devtools/test_scene/ad_manager_example.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "engine/world/lifecycle.h"
#include "platform/services/ad_plugin.h"
#include "platform/stand_in_device_facts.h"
#include "support/ad_network_script.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;
using Orvik::MoPubLib::MoPubManager;
using Orvik::MoPubLib::Parameters;
using platform::AdLoadAnswer;

constexpr int kFrameLimit = 120;

class LoaderExampleTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    if (!engine::SceneManager::HasScene(LoaderExample::kMenuScene))
      engine::SceneManager::RegisterScene(std::string(LoaderExample::kMenuScene),
                                          [] { engine::GameObject::Create("MenuExample"); });
    platform::StandInDeviceFacts::Install().networkAccess = platform::NetworkAccess::LocalNetwork;
    plugin = &platform::StandInAdPlugin::Install();
    plugin->interstitialAnswer = AdLoadAnswer::Never;
    finished = 0;
  }
  // The loader as a scene's author places it, `settings` applied before it
  // wakes; its finished action counted.
  void Make(const std::function<void(LoaderExample&)>& settings = {}) {
    {
      engine::BuildScope scope;
      loader = engine::GameObject::Create("Loader")->AddComponent<LoaderExample>();
      if (settings) settings(*loader);
    }
    const std::function<void()> finish = Parameters::entryAdFinishedAction;
    Parameters::entryAdFinishedAction = [this, finish] {
      ++finished;
      if (finish) finish();
    };
  }
  bool MenuLoaded() const { return engine::SceneManager::ActiveSceneName() == LoaderExample::kMenuScene; }
  // The menu activates at a frame's end; the loader sees it in the next.
  bool UntilTheWaitBegins() {
    if (!StepUntil([this] { return MenuLoaded(); })) return false;
    Engine::Step();
    return true;
  }
  bool StepUntil(const std::function<bool()>& done, float dt = Engine::kFixedStep) {
    for (int i = 0; i < kFrameLimit && !done(); ++i) Engine::Step(dt);
    return done();
  }
  bool LoaderGone() const { return !loader.Get(); }
  static void Message(const char* method) {
    engine::Lifecycle::SendMessage(std::string(platform::AdPlugin::kReceiverObject), method, "");
    Engine::Run(2);
  }

  platform::StandInAdPlugin* plugin = nullptr;
  engine::Ref<LoaderExample> loader;
  int finished = 0;
};

TEST_F(LoaderExampleTest, WithoutAWaitItFinishesOnceTheMenuHasLoaded) {
  Make();
  Parameters::shouldWaitForAd = false;
  const size_t listeners = MoPubManager::onInterstitialDismissedEvent.SubscriberCount();
  Engine::Step();
  EXPECT_EQ(finished, 0);
  ASSERT_TRUE(StepUntil([this] { return LoaderGone(); }));
  EXPECT_TRUE(MenuLoaded());
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(MoPubManager::onInterstitialDismissedEvent.SubscriberCount(), listeners);
  EXPECT_EQ(ad_script::InterstitialsShown(), 0u);
}

// Loaded before the menu is: shown in the frame the menu is in (and over at
// its dismissal), or, not to be shown, finished in that frame.
TEST_F(LoaderExampleTest, AnInterstitialLoadedAlreadyIsShownOrSkippedAtOnce) {
  for (bool autoShow : {true, false}) {
    SCOPED_TRACE(autoShow ? "shown" : "not shown");
    Engine::Reset();
    SetUp();
    Make([autoShow](LoaderExample& l) { l.autoShowEntryInterstitial = autoShow; });
    ad_script::InterstitialLoaded();
    ASSERT_TRUE(UntilTheWaitBegins());
    EXPECT_EQ(ad_script::InterstitialsShown(), autoShow ? 1u : 0u);
    EXPECT_EQ(finished, autoShow ? 0 : 1);
    if (!autoShow) continue;
    EXPECT_FALSE(LoaderGone());
    ad_script::CloseAd();
    Engine::Run(3);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(LoaderGone());
  }
}

// A second a frame: 20, 19, ... 1, then the wait ends. A late entry ad is
// then put aside for an in-game one, unannounced.
TEST_F(LoaderExampleTest, ATimeOutCountsDownAndALateEntryAdIsReplaced) {
  Make();
  std::vector<int32_t> shown;
  for (int i = 0; i < kFrameLimit && !LoaderGone(); ++i) {
    Engine::Step(1.0f);
    // 0 until the wait begins.
    const LoaderExample* l = loader.Get();
    if (l && l->GetTimeoutTimeLeft() > 0 && (shown.empty() || shown.back() != l->GetTimeoutTimeLeft()))
      shown.push_back(l->GetTimeoutTimeLeft());
  }
  ASSERT_TRUE(LoaderGone());
  std::vector<int32_t> countdown;
  for (int32_t s = 20; s >= 1; --s) countdown.push_back(s);
  EXPECT_EQ(shown, countdown);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(Parameters::disposeEntryInterstitial);

  int announced = 0;
  engine::Subscription heard = AdManagerExample::InterstitialReceivedEvent.Subscribe([&announced] { ++announced; });
  plugin->calls.Clear();
  Message("onInterstitialLoaded");
  EXPECT_EQ(announced, 0);
  ASSERT_EQ(plugin->calls.Count("requestInterstitialAd"), 1u);
  EXPECT_EQ(plugin->calls.calls.back().arguments.at(0), Parameters::ingameInterstitialAdUnitId);
  EXPECT_FALSE(Parameters::disposeEntryInterstitial);
}

TEST_F(LoaderExampleTest, AHalfSecondLeftIsCountedToTheEvenSecond) {
  Make([](LoaderExample& l) { l.entryAdTimeout = 2.5f; });
  ASSERT_TRUE(UntilTheWaitBegins());
  EXPECT_EQ(loader->GetTimeoutTimeLeft(), 2);
  EXPECT_NEAR(loader->GetAsyncLoadProgress(), 1.0f, 1e-6f);
}

// The network reports a failure in place of the shown entry ad's end: the
// phase ends all the same, once, and a dismissal after it runs nothing.
TEST_F(LoaderExampleTest, AShowFailureEndsTheEntryPhaseOnce) {
  for (const char* failure : {"onInterstitialFailed", "interstitialDidExpire"}) {
    SCOPED_TRACE(failure);
    Engine::Reset();
    SetUp();
    Make();
    ad_script::InterstitialLoaded();
    ASSERT_TRUE(UntilTheWaitBegins());
    ASSERT_EQ(ad_script::InterstitialsShown(), 1u);
    Message(failure);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(LoaderGone());
    Message("onInterstitialDismissed");
    EXPECT_EQ(finished, 1);
  }
}

}  // namespace
