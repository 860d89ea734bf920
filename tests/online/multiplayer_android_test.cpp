// The leaderboard pages for ranking play: the plug-in asked by its own names,
// the pages and the player's own entry heard through the relay.

#include "online/multiplayer_android.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "game_services_fixture.h"
#include "online/game_service_event_relay.h"
#include "platform/services/leaderboard_pages_plugin.h"
#include "platform/stand_in_device_facts.h"
#include "platform/services/stand_in_game_service_client.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;
using platform::PluginCall;

using online_test::Entry;

class MultiplayerAndroidTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::StandInDeviceFacts::Install().networkAccess = platform::NetworkAccess::LocalNetwork;
    service = &platform::StandInGameServiceClient::Install();
    service->signedIn = true;
    service->playerId = "Me";
    service->pageSize = 3;
    service->leaderboards["T2"] = {Entry("T2", "Al", 1, 11000), Entry("T2", "Bo", 2, 11200), Entry("T2", "Cy", 3, 11300),
                                   Entry("T2", "Me", 4, 11900), Entry("T2", "Di", 5, 12100)};
    plugin = &platform::StandInLeaderboardPagesPlugin::Install();
    // The relay is created before the first request, because its event is the road by which a page
    // reaches this fixture.
    GameServiceEventRelay::Create();
    pagesHeard = GameServiceEventRelay::loadScoresSucceeded.Subscribe(
        [this](const std::vector<platform::LeaderboardScore>& page) {
          std::string names;
          for (const platform::LeaderboardScore& entry : page) names += (names.empty() ? "" : " ") + entry.playerName;
          pages.push_back(names);
        });
  }

  platform::StandInGameServiceClient* service = nullptr;
  platform::StandInLeaderboardPagesPlugin* plugin = nullptr;
  std::vector<std::string> pages;
  engine::Subscription pagesHeard;
};

TEST_F(MultiplayerAndroidTest, EachPageIsAskedOfThePlugInAndArrivesAsOneEvent) {
  MultiplayerAndroid::GetTopScores("T2", 0);
  MultiplayerAndroid::GetMoreScores(0);
  MultiplayerAndroid::GetCenteredScores("T2", 4);
  EXPECT_TRUE(pages.empty()) << "never inside the call";
  Engine::Step();
  // The plug-in's calls are recorded under its own method names and with text arguments, so the
  // numbers 0 and 4 appear as strings.
  EXPECT_EQ(plugin->calls.calls, (std::vector<PluginCall>{{"loadTopScores", {"T2", "0"}},
                                              {"loadMoreScores", {"0"}},
                                              {"loadPlayerCenteredScores", {"T2", "4"}}}));
  // With pages of three, the top page takes ranks 1 to 3, the next page has only ranks 4 and 5
  // left, and the centred page puts "Me", rank 4, between its neighbours at 3 and 5.
  EXPECT_EQ(pages, (std::vector<std::string>{"Al Bo Cy", "Me Di", "Cy Me Di"}));

  // Offline the plug-in is still asked; no page comes.
  pages.clear();
  // A fresh install of the device facts is offline until networkAccess is set, so this line is
  // what cuts the connection.
  platform::StandInDeviceFacts::Install();
  MultiplayerAndroid::GetTopScores("T2", 1);
  Engine::Run(3);
  EXPECT_EQ(plugin->calls.Count("loadTopScores"), 2u);
  EXPECT_TRUE(pages.empty());
}

TEST_F(MultiplayerAndroidTest, ThePlayersOwnEntryIsAskedForAllTimeOnEverybodysBoard) {
  std::vector<std::string> heard;
  engine::Subscription own = GameServiceEventRelay::loadCurrentPlayerLeaderboardScoreSucceeded.Subscribe(
      [&heard](const platform::LeaderboardScore& entry) { heard.push_back(std::to_string(entry.value)); });
  engine::Subscription failed = GameServiceEventRelay::loadCurrentPlayerLeaderboardScoreFailed.Subscribe(
      [&heard](const std::string& board, const std::string&) { heard.push_back("none on " + board); });
  MultiplayerAndroid::GetPlayerScore("T2");
  MultiplayerAndroid::GetPlayerScore("T5");
  Engine::Step();
  // T2 has an entry for "Me" with the value 11900 while no scores were set for T5, so one request
  // succeeds, the other fails, and both answers arrive in the order asked.
  EXPECT_EQ(heard, (std::vector<std::string>{"11900", "none on T5"}));
  ASSERT_EQ(service->playerScoreCalls.size(), 2u);
  EXPECT_EQ(service->playerScoreCalls[0].span, platform::LeaderboardTimeSpan::AllTime);
  EXPECT_EQ(service->playerScoreCalls[0].collection, platform::LeaderboardCollection::Public);
  EXPECT_TRUE(plugin->calls.calls.empty()) << "the client answers this one itself";
}

}  // namespace
