#include "services/connectivity.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/app_state_event_dispatcher.h"
#include "core/device/device.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "platform/network/connectivity_plugin.h"
#include "platform/network/https_address.h"
#include "platform/network/image_fetch.h"
#include "platform/stand_in_device_facts.h"
#include "services/network_state_receiver.h"
#include "support/engine_fixture.h"

namespace {

using platform::NetworkAccess;
using platform::StandInConnectivityPlugin;

// Bounds the wait for a change, so one that never comes ends in a failed comparison rather than an
// endless loop.
constexpr int kFrameLimit = 10;

class ConnectivityTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    facts = &platform::StandInDeviceFacts::Install();
    plugin = &StandInConnectivityPlugin::Install();
    // Subscribing makes no plug-in call by itself, which is why the first test can still find the
    // call list empty.
    subscription = Connectivity::networkStateChange.Subscribe([this](bool connected) { heard.push_back(connected); });
  }
  // Frames until `count` changes are heard, at most the limit.
  void FramesUntilHeard(size_t count) {
    // Reaching the limit fails nothing here; the caller's comparison of the whole list shows what
    // is missing.
    for (int frame = 0; frame < kFrameLimit && heard.size() < count; ++frame) engine::Engine::Step();
  }

  platform::StandInDeviceFacts* facts = nullptr;
  // Not owned. After an engine reset the last test asks ConnectivityPlugin::Current() instead of
  // using this pointer.
  StandInConnectivityPlugin* plugin = nullptr;
  engine::Subscription subscription;
  std::vector<bool> heard;
};

TEST_F(ConnectivityTest, ChangesFlowOnlyOnceTheFirstQuestionStartedThePlugin) {
  // Sent before the component exists, so it must be lost for good. Were it delivered late, the
  // list at the end would begin with two trues.
  plugin->SendNetworkState("1");
  engine::Engine::Run(kFrameLimit);
  EXPECT_TRUE(heard.empty()) << "no event before the first question";
  EXPECT_TRUE(plugin->calls.calls.empty());
  EXPECT_EQ(engine::GameObject::Find("Connectivity"), nullptr);

  EXPECT_FALSE(Connectivity::IsInternetConnected());
  EXPECT_EQ(plugin->calls.Methods(), (std::vector<std::string>{"init", "register", "isConnected"}));
  EXPECT_EQ(plugin->calls.calls[0].arguments, std::vector<std::string>{"true"});

  // "1" is connected; any other text, an empty one and "true" too, is not.
  for (const char* text : {"1", "", "0", "true"}) plugin->SendNetworkState(text);
  FramesUntilHeard(4);
  EXPECT_EQ(heard, (std::vector<bool>{true, false, false, false}));
}

TEST_F(ConnectivityTest, PauseStopsThePluginsReportsAndResumeStartsThemAgain) {
  AppStateEventDispatcher::Create();
  Connectivity::IsInternetConnected();
  // The question above is asked only to set the component up; clearing drops its calls, so the
  // comparison holds just those of pause and resume.
  plugin->calls.Clear();
  engine::Lifecycle::EnterBackground();
  engine::Engine::Step();
  engine::Lifecycle::ReturnToForeground();
  engine::Engine::Step();
  EXPECT_EQ(plugin->calls.Methods(), (std::vector<std::string>{"deregister", "register"}));
}

// Every question asks the plug-in afresh, through the one component and the
// one receiver, which stay through scene loads.
TEST_F(ConnectivityTest, EachQuestionAsksThePluginOfTheOneComponent) {
  facts->networkAccess = NetworkAccess::LocalNetwork;
  EXPECT_TRUE(Connectivity::IsInternetConnected());
  facts->networkAccess = NetworkAccess::None;
  EXPECT_FALSE(Connectivity::IsInternetConnected()) << "nothing is cached";
  Connectivity* first = Connectivity::Instance();

  engine::SceneManager::RegisterScene("Other", [] {});
  engine::SceneManager::LoadScene("Other");
  engine::Engine::Step();
  Connectivity::IsInternetConnected();
  EXPECT_EQ(Connectivity::Instance(), first);
  EXPECT_EQ(engine::FindComponents<Connectivity>(true).size(), 1u);
  EXPECT_EQ(engine::FindComponents<NetworkStateReceiver>(true).size(), 1u);
  // Two questions before the scene load and one after it make three, while the set-up calls stay
  // at one each.
  EXPECT_EQ(plugin->calls.Count("isConnected"), 3u);
  EXPECT_EQ(plugin->calls.Count("init"), 1u);
  EXPECT_EQ(plugin->calls.Count("register"), 1u);
  plugin->SendNetworkState("1");
  FramesUntilHeard(1);
  EXPECT_EQ(heard, std::vector<bool>{true}) << "the receiver still hears after the load";
}

// The device facts' reachability is what the plug-in answers unless a test
// scripts the plug-in apart from it; the engine's own reachability
// (Device::IsConnected) follows the facts alone.
TEST_F(ConnectivityTest, ThePluginFollowsTheDeviceFactsUnlessScriptedApart) {
  struct Case {
    NetworkAccess access;
    // Empty lets the plug-in follow the facts. A value replaces only its isConnected answer:
    // LocalNetwork scripted false still reports wifi, and the device still counts as connected.
    std::optional<bool> scripted;
    bool connected, wifi, mobile, device;
  };
  const Case cases[] = {
      {NetworkAccess::None, std::nullopt, false, false, false, false},
      {NetworkAccess::LocalNetwork, std::nullopt, true, true, false, true},
      {NetworkAccess::CarrierData, std::nullopt, true, false, true, true},
      {NetworkAccess::LocalNetwork, false, false, true, false, true},
      {NetworkAccess::None, true, true, false, false, false},
  };
  for (const Case& c : cases) {
    // The last digit tells the script: 0 for none, 1 for false, 2 for true.
    SCOPED_TRACE(static_cast<int>(c.access) * 10 + (c.scripted ? 1 + *c.scripted : 0));
    facts->networkAccess = c.access;
    // Assigned in every pass, empty or not, so one row's script cannot reach the next.
    plugin->connected = c.scripted;
    EXPECT_EQ(Connectivity::IsInternetConnected(), c.connected);
    EXPECT_EQ(plugin->IsConnectedWifi(), c.wifi);
    EXPECT_EQ(plugin->IsConnectedMobile(), c.mobile);
    EXPECT_EQ(Device::IsConnected(), c.device);
  }
}

// Whatever the last process did, a new one (a reset) is a phone without
// network on every road: the plug-in, the reachability and the GET.
TEST_F(ConnectivityTest, AFreshProcessFindsNoNetworkAnywhere) {
  facts->networkAccess = NetworkAccess::LocalNetwork;
  plugin->connected = true;
  platform::StandInImageFetch::Install().answers["https://dragstrip.invalid/doc"] =
      platform::StandInImageFetch::Answer::Body("{}");
  // Proves the network was there before the reset, so the false answers below come from the reset
  // itself.
  ASSERT_TRUE(Connectivity::IsInternetConnected());
  engine::Engine::Reset();

  EXPECT_EQ(platform::DeviceFacts::Current().InternetAccess(), NetworkAccess::None);
  EXPECT_FALSE(Device::IsConnected());
  EXPECT_FALSE(Connectivity::IsInternetConnected());
  platform::ConnectivityPlugin& fresh = platform::ConnectivityPlugin::Current();
  EXPECT_FALSE(fresh.IsConnectedWifi());
  EXPECT_FALSE(fresh.IsConnectedMobile());
  EXPECT_FALSE(fresh.IsConnectedFast());
  // This address had an answer before the reset; the error shows that the answer did not carry
  // over.
  const auto document = platform::GetHttps("https://dragstrip.invalid/doc");
  engine::Engine::Step();
  EXPECT_TRUE(document->isDone);
  EXPECT_EQ(document->error, "no network connection");
}

}  // namespace
