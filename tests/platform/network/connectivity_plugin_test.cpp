#include "platform/network/connectivity_plugin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "engine/world/method_table.h"
#include "platform/stand_in_device_facts.h"
#include "support/engine_fixture.h"

namespace {

using platform::PluginCall;
using platform::StandInConnectivityPlugin;

// Stands where the game's receiver would: keeps every text it is sent.
class Receiver : public engine::Behaviour {
 public:
  void NetworkStateChange(const std::string& text) { heard.push_back(text); }
  std::vector<std::string> heard;
  CALLABLE_METHODS(Receiver, engine::Behaviour, NetworkStateChange)
};

class ConnectivityPluginTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    plugin = &StandInConnectivityPlugin::Install();
    receiver = engine::GameObject::Create(std::string(StandInConnectivityPlugin::kReceiverObject))
                   ->AddComponent<Receiver>();
  }
  StandInConnectivityPlugin* plugin = nullptr;
  Receiver* receiver = nullptr;
};

TEST_F(ConnectivityPluginTest, EveryCallIsRecordedInOrderWithItsArguments) {
  plugin->Init(true);
  plugin->Register();
  plugin->IsConnected();
  plugin->IsConnectedFast();
  plugin->Deregister();
  const std::vector<PluginCall> expected = {
      {"init", {"true"}}, {"register", {}}, {"isConnected", {}}, {"isConnectedFast", {}}, {"deregister", {}}};
  EXPECT_EQ(plugin->calls.calls, expected);
  EXPECT_EQ(plugin->calls.Count("register"), 1u);
}

// A message goes out at step 0 of the frame after it is due and arrives at
// step 0 of the one after that: never inside the call, in the order sent.
TEST_F(ConnectivityPluginTest, MessagesArriveOnALaterFrameInOrder) {
  struct Case {
    int afterFrames;
    int arrivesAtFrame;
  };
  for (const Case c : {Case{0, 2}, Case{3, 5}}) {
    SCOPED_TRACE(c.afterFrames);
    receiver->heard.clear();
    plugin->SendNetworkState("1", c.afterFrames);
    plugin->SendNetworkState("0", c.afterFrames);
    EXPECT_TRUE(receiver->heard.empty());
    for (int frame = 1; frame < c.arrivesAtFrame; ++frame) {
      engine::Engine::Step();
      EXPECT_TRUE(receiver->heard.empty()) << "frame " << frame;
    }
    engine::Engine::Step();
    EXPECT_EQ(receiver->heard, (std::vector<std::string>{"1", "0"}));
    EXPECT_EQ(plugin->replies.Pending(), 0u);
  }
}

// A new process (a reset) has a fresh stand-in: nothing recorded, nothing
// on its way, nothing scripted.
TEST_F(ConnectivityPluginTest, AResetForgetsCallsScriptsAndMessagesOnTheirWay) {
  plugin->connected = true;
  plugin->Init(true);
  plugin->SendNetworkState("1", 2);
  engine::Engine::Reset();
  engine::GameObject::Create(std::string(StandInConnectivityPlugin::kReceiverObject))->AddComponent<Receiver>();
  auto& fresh = dynamic_cast<StandInConnectivityPlugin&>(platform::ConnectivityPlugin::Current());
  EXPECT_TRUE(fresh.calls.calls.empty());
  EXPECT_FALSE(fresh.IsConnected());
  engine::Engine::Run(6);
  const auto* heard = engine::FindFirstComponent<Receiver>();
  ASSERT_NE(heard, nullptr);
  EXPECT_TRUE(heard->heard.empty());
}

}  // namespace
