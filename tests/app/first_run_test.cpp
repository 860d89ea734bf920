// A new player's first start, headless from the boot scene to the main menu
// over the packaged content: the boot's checks, the loader, and the privacy
// policy that holds the menu until its close button is pressed; a later
// start that passes the policy at once; and every outside failure on the way
// still ending on the main menu.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/boot_scene.h"
#include "app/game_boot.h"
#include "engine/assets/preferences.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/window/key_map.h"
#include "engine/world/game_object.h"
#include "engine/world/time.h"
#include "map/loader.h"
#include "map/privacy_policy.h"
#include "menu/control/menu_control.h"
#include "menu/control/pane.h"
#include "menu/menu_test_support.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/windows/initial_name_window.h"
#include "platform/network/expansion_downloader.h"
#include "platform/network/image_fetch.h"
#include "platform/permission_plugin.h"
#include "platform/stand_in_device_facts.h"
#include "race/career/race_scenes.h"
#include "race/hud/hud_text.h"
#include "services/policy_links.h"
#include "support/engine_fixture.h"
#include "support/temp_data_dir.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::TouchStage;

// 15 s at 60 frames a second: past the longest wait (10 s) and the start-up.
constexpr int kFrameLimit = 60 * 15;
constexpr const char* kAddress = "https://policy.test/privacy.txt";

class FirstRunTest : public EngineTest {
 protected:
  // A new player's first process, on a data folder of its own.
  void FreshPlayer() {
    Engine::Reset();
    dataDir = std::make_unique<TempDataDir>();
    engine::Application::SetPersistentDataPath(dataDir->path());
    setenv("DRAGSTRIP_DATA_DIR", dataDir->path().c_str(), 1);
    PolicyLinks::Current().privacyPolicyAddress = kAddress;
  }
  static void Boot() {
    PrepareGame({});
    engine::SceneManager::LoadScene(kBootSceneName);
  }
  template <class Condition>
  static bool FramesUntil(Condition done, int limit = kFrameLimit) {
    for (int i = 0; i < limit && !done(); ++i) Engine::Step();
    return done();
  }
  static bool Settled() { return !Loader::instance && menu_test::MenuSettled(); }
  // The policy is on screen over the loader, which has run the start-up.
  static bool PolicyShown() { return PrivacyPolicy::instance && Loader::instance && Loader::instance->shownTip() >= 2; }
  // A finger down and up on the named object, where the screen shows it.
  static void Tap(const std::string& name) {
    engine::Vector2 at;
    std::string why;
    ASSERT_TRUE(engine::KeyMap::TouchPoint(name, at, why)) << why;
    engine::Input::FeedTouch(0, TouchStage::Down, at);
    Engine::Run(2);
    engine::Input::FeedTouch(0, TouchStage::Up, at);
    Engine::Run(3);
  }
  static std::string ErrorLine() {
    const PrivacyPolicy& policy = *PrivacyPolicy::instance;
    return policy.errorTextObject->activeSelf() ? policy.errorLine->id : "";
  }
};

TEST_F(FirstRunTest, TheMenuLoadsOnlyOnceThePolicyIsClosedByItsButton) {
  FreshPlayer();
  int menuLoads = 0;
  engine::Subscription loads = engine::SceneManager::sceneLoaded.Subscribe([&menuLoads](const std::string& name) {
    if (name == kMenuSceneName) ++menuLoads;
  });
  Boot();
  ASSERT_TRUE(FramesUntil(PolicyShown)) << "no policy over the loader";
  // Ten seconds on the policy: the menu waits, and so does the loader's bar.
  Engine::Run(600);
  EXPECT_EQ(menuLoads, 0);
  ASSERT_TRUE(Loader::instance);
  EXPECT_LE(Loader::instance->barValue(), 0.4f + 1e-5f);

  // The back key gives no consent, on the introduction or over the text.
  engine::Input::PressBackKey();
  Engine::Run(5);
  Tap("PolicyStartButton");
  ASSERT_TRUE(FramesUntil([] { return PrivacyPolicy::instance->parsed; }));
  EXPECT_EQ(ErrorLine(), "policy_no_internet") << "offline, the packaged copy";
  engine::Input::PressBackKey();
  Engine::Run(60);
  ASSERT_TRUE(PrivacyPolicy::instance);
  EXPECT_EQ(menuLoads, 0);
  EXPECT_FALSE(engine::Preferences::HasKey(PrivacyPolicy::kAcceptedPrefKey));

  Tap("PolicyCloseButton");
  ASSERT_TRUE(FramesUntil(Settled)) << "the menu never settled after the policy";
  EXPECT_EQ(menuLoads, 1);
  EXPECT_EQ(MenuControl::instance->paneStack.Peek()->type, PaneType::Main);
  EXPECT_EQ(TutorialManager::Instance().Step(), TutorialStep::ChooseName) << "a new player names themselves next";
  EXPECT_TRUE(MenuControl::instance->initialNameWindow->gameObject().activeInHierarchy());
  // As a killed game finds it on the disk.
  engine::Preferences::ReloadForTests();
  EXPECT_EQ(engine::Preferences::GetInt(PrivacyPolicy::kAcceptedPrefKey), 1);
}

// Once accepted, the policy closes as the loading scene is made: its event
// is raised, its touch dispatcher kept, and the loader goes on by itself.
TEST_F(FirstRunTest, ALaterStartPassesThePolicyAtOnce) {
  FreshPlayer();
  engine::Preferences::SetInt(PrivacyPolicy::kAcceptedPrefKey, 1);
  int closes = 0;
  engine::Subscription closed = PrivacyPolicy::onClosed.Subscribe([&closes](bool accepted) {
    EXPECT_TRUE(accepted);
    ++closes;
  });
  bool policyGoneAtLoad = false;
  bool dispatcherKept = false;
  engine::Subscription loads = engine::SceneManager::sceneLoaded.Subscribe([&](const std::string& name) {
    if (name != "Loader") return;
    policyGoneAtLoad = !GameObject::Find("PrivacyPolicy");
    dispatcherKept = GameObject::Find("PolicyTouch") != nullptr;
  });
  Boot();
  ASSERT_TRUE(FramesUntil(Settled)) << "the later start stopped short of the menu";
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(policyGoneAtLoad);
  EXPECT_TRUE(dispatcherKept);
}

// Whatever the outside world does, the start ends on the main menu once the
// policy is closed; what the policy showed on the way, and how long it took.
TEST_F(FirstRunTest, EveryOutsideFailureStillEndsOnTheMainMenu) {
  struct StandIns {
    platform::StandInDeviceFacts& facts;
    platform::StandInPermissionPlugin& permissions;
    platform::StandInExpansionDownloader& downloader;
    platform::StandInImageFetch& fetch;
  };
  using Answer = platform::StandInImageFetch::Answer;
  struct Case {
    const char* what;
    std::function<void(StandIns&)> script;
    // Called each frame until the policy shows, with the game time.
    std::function<void(StandIns&, double)> meanwhile;
    const char* errorLine;
    size_t paragraphs;  // 0: the packaged copy's
    // The least time from the boot to the policy's text, in seconds.
    double takesAtLeast;
  };
  auto online = [](StandIns& s) { s.facts.networkAccess = platform::NetworkAccess::LocalNetwork; };
  const Case cases[] = {
      {"offline", {}, {}, "policy_no_internet", 0, 0},
      {"the policy served with LF line ends",
       [online](StandIns& s) {
         online(s);
         s.fetch.answers[kAddress] = Answer::Body("One.\n\nTwo.\n\nThree.");
       },
       {}, "", 3, 0},
      {"the policy served with CR LF line ends",
       [online](StandIns& s) {
         online(s);
         s.fetch.answers[kAddress] = Answer::Body("One.\r\n\r\nTwo.\r\n\r\nThree.\r\n");
       },
       {}, "", 3, 0},
      {"no permission answer", [](StandIns& s) { s.permissions.answers = false; }, {}, "policy_no_internet", 0, 10},
      {"the expansion file opens at the second try",
       [](StandIns& s) { s.downloader.mainFileName = "not-there.expansion"; },
       [](StandIns& s, double time) {
         if (time > 2) s.downloader.mainFileName = "main.expansion";
       },
       "policy_no_internet", 0, 5},
      {"the policy download never ends",
       [online](StandIns& s) {
         online(s);
         Answer never;
         never.never = true;
         s.fetch.answers[kAddress] = never;
       },
       {}, "policy_error", 0, 10},
      {"the server refuses the policy",
       [online](StandIns& s) {
         online(s);
         s.fetch.answers[kAddress] = Answer{{}, "HTTP 503"};
       },
       {}, "policy_error", 0, 0},
      {"the policy is not text",
       [online](StandIns& s) {
         online(s);
         Answer picture;
         picture.bytes = {0x89, 'P', 'N', 'G', 0, 0, 0xFF};
         s.fetch.answers[kAddress] = picture;
       },
       {}, "policy_error", 0, 0},
      {"the policy address is not https",
       [online](StandIns& s) {
         online(s);
         PolicyLinks::Current().privacyPolicyAddress = "http://policy.test/privacy.txt";
       },
       {}, "policy_error", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshPlayer();
    StandIns s{platform::StandInDeviceFacts::Install(), platform::StandInPermissionPlugin::Install(),
               platform::StandInExpansionDownloader::Install(), platform::StandInImageFetch::Install()};
    if (c.script) c.script(s);
    Boot();
    ASSERT_TRUE(FramesUntil([&] {
      if (c.meanwhile) c.meanwhile(s, engine::Time::time());
      return PolicyShown();
    })) << "no policy";
    Tap("PolicyStartButton");
    ASSERT_TRUE(FramesUntil([] { return PrivacyPolicy::instance->parsed; })) << "no text";
    EXPECT_GE(engine::Time::time(), c.takesAtLeast);
    EXPECT_EQ(ErrorLine(), c.errorLine);
    if (c.paragraphs > 0) {
      EXPECT_EQ(PrivacyPolicy::instance->paragraphRects.size(), c.paragraphs);
    } else {
      EXPECT_GT(PrivacyPolicy::instance->paragraphRects.size(), 4u) << "the packaged copy";
    }
    Tap("PolicyCloseButton");
    ASSERT_TRUE(FramesUntil(Settled)) << "the menu never settled";
    EXPECT_EQ(MenuControl::instance->paneStack.Peek()->type, PaneType::Main);
  }
}

}  // namespace
