// The online switch from the server's document, and the two refresh loops
// that keep ranking play current.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/preferences.h"
#include "engine/engine.h"
#include "engine/world/time.h"
#include "online/multiplayer_controller.h"
#include "online/multiplayer_data_refresher.h"
#include "online/multiplayer_player_data.h"
#include "online/ranking_fixture.h"
#include "platform/network/curl_fetch.h"
#include "platform/network/image_fetch.h"
#include "support/https_test_servers.h"

namespace {

using Answer = platform::StandInImageFetch::Answer;
using RankingSwitchTest = ranking_test::RankingTest;

constexpr const char* kAddress = "https://switch.example/multiplayer.json";
constexpr const char* kKey = "multiplayer_enabled";
// Start-up is over within a few frames of its 5 s limit.
constexpr int kStartFrameLimit = 6 * 60;

// Start-up with the switch left to its document: frames until the set-up
// is over, and the real time it took.
double StartWithTheDocument() {
  MultiplayerController::Init();
  MultiplayerController& controller = *MultiplayerController::instance();
  const double began = engine::Time::unscaledTime();
  for (int frame = 0; frame < kStartFrameLimit && !controller.initialised; ++frame) engine::Engine::Step();
  EXPECT_TRUE(controller.initialised);
  return engine::Time::unscaledTime() - began;
}

// Every answer the document can get, from a phone whose store holds the
// last answer (or none); the switch and its stored value after start-up.
TEST_F(RankingSwitchTest, TheSwitchTakesOnlyAWellFormedAnswer) {
  struct Case {
    const char* what;
    std::optional<int32_t> stored;
    std::optional<std::string> address;
    Answer answer;
    bool on;
    std::optional<int32_t> storedAfter;
  };
  const Answer offline{{}, "no network"};
  const std::vector<Case> cases = {
      {"a first start offline stays off", std::nullopt, kAddress, offline, false, std::nullopt},
      {"offline after a \"true\" stays on", 1, kAddress, offline, true, 1},
      {"\"true\" turns it on", std::nullopt, kAddress, Answer::Body(R"({"multiplayer_enabled":"true"})"), true, 1},
      {"\"True\" turns it off", 1, kAddress, Answer::Body(R"({"multiplayer_enabled":"True"})"), false, 0},
      {"\"yes\" turns it off", 1, kAddress, Answer::Body(R"({"x":"1","multiplayer_enabled":"yes"})"), false, 0},
      {"without the member nothing changes", 1, kAddress, Answer::Body(R"({"other":"false"})"), true, 1},
      {"a value that is no text", 1, kAddress, Answer::Body(R"({"multiplayer_enabled":false})"), true, 1},
      {"another member that is no text", 1, kAddress,
       Answer::Body(R"({"multiplayer_enabled":"false","n":2})"), true, 1},
      {"not JSON", 1, kAddress, Answer::Body("multiplayer_enabled=false"), true, 1},
      {"an array", 0, kAddress, Answer::Body(R"(["multiplayer_enabled","true"])"), false, 0},
      {"no address", 1, std::nullopt, {}, true, 1},
      {"not https", 1, "http://switch.example/multiplayer.json", Answer::Body(R"({"multiplayer_enabled":"false"})"),
       true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    engine::Preferences::DeleteKey(kKey);
    if (c.stored) engine::Preferences::SetInt(kKey, *c.stored);
    engine::Preferences::Save();
    SetSwitchAddress(c.address);
    platform::StandInImageFetch& fetch = platform::StandInImageFetch::Install();
    if (c.address) fetch.answers[*c.address] = c.answer;
    StartWithTheDocument();
    EXPECT_EQ(MultiplayerController::multiplayerEnabled(), c.on);
    EXPECT_EQ(MultiplayerPlayerData::initialised(), c.on) << "ranking play set up only with the switch on";
    if (c.address && c.address->starts_with("http:")) {
      EXPECT_TRUE(fetch.requested.empty());
    }
    engine::Preferences::ReloadForTests();
    EXPECT_EQ(engine::Preferences::HasKey(kKey), c.storedAfter.has_value());
    if (c.storedAfter) {
      EXPECT_EQ(engine::Preferences::GetInt(kKey, -1), *c.storedAfter);
    }
  }
}

// The answer stands for the next start, killed or not, without network.
TEST_F(RankingSwitchTest, TheLastAnswerOutlivesTheProcess) {
  SetSwitchAddress(kAddress);
  platform::StandInImageFetch::Install().answers[kAddress] = Answer::Body(R"({"multiplayer_enabled":"true"})");
  StartWithTheDocument();
  ASSERT_TRUE(MultiplayerController::multiplayerEnabled());
  Restart();
  SetSwitchAddress(kAddress);
  platform::StandInImageFetch::Install();
  StartWithTheDocument();
  EXPECT_TRUE(MultiplayerController::multiplayerEnabled());
  EXPECT_TRUE(MultiplayerController::CanUseMultiplayer());
}

// A document that takes 8 s: start-up goes on at 5 s with the stored switch,
// and the late answer is never read.
TEST_F(RankingSwitchTest, ASlowDocumentIsGivenUpAtFiveSeconds) {
  engine::Preferences::SetInt(kKey, 1);
  SetSwitchAddress(kAddress);
  platform::StandInImageFetch& fetch = platform::StandInImageFetch::Install();
  Answer late = Answer::Body(R"({"multiplayer_enabled":"false"})");
  late.afterFrames = 8 * 60;
  fetch.answers[kAddress] = late;
  const double took = StartWithTheDocument();
  EXPECT_GE(took, 5.0);
  EXPECT_LT(took, 5.2);
  EXPECT_TRUE(MultiplayerController::multiplayerEnabled());
  engine::Engine::Run(4 * 60);
  EXPECT_TRUE(MultiplayerController::multiplayerEnabled()) << "the late answer changes nothing";
  EXPECT_EQ(engine::Preferences::GetInt(kKey, -1), 1);
}

// Once through the real client, from a server the test starts on 127.0.0.1.
TEST_F(RankingSwitchTest, TheRealClientReadsTheDocument) {
  https_test::TestServers servers;
  std::string why;
  ASSERT_TRUE(servers.Start(dataDir->path(), why)) << why;
  servers.Serve("switch.json", R"({"multiplayer_enabled":"true","note":"on for everyone"})");
  platform::CurlFetchSettings settings;
  settings.certificateAuthorities = servers.certificatePath;
  platform::ImageFetch::Install(std::make_unique<platform::CurlFetch>(settings));
  SetSwitchAddress(servers.Secure("/files/switch.json"));
  MultiplayerController::Init();
  MultiplayerController& controller = *MultiplayerController::instance();
  // Real waits, so the server has time to answer within the 5 s.
  for (int frame = 0; frame < 500 && !controller.initialised; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    engine::Engine::Step();
  }
  ASSERT_TRUE(controller.initialised);
  EXPECT_TRUE(MultiplayerController::multiplayerEnabled());
  EXPECT_EQ(engine::Preferences::GetInt(kKey, -1), 1);
}

// --- The refresh loops --------------------------------------------------------------

class RefreshLoopsTest : public ranking_test::RankingTest {
 protected:
  static constexpr float kStep = 0.25f;
  // Online with every board loaded once.
  void StartLoaded() {
    Start();
    ranking_test::AnswerEveryBoard(12);
    ASSERT_FALSE(MultiplayerController::isLoadingLeaderboard());
  }
  // Game time until `seconds` after `from`.
  static void RunUntil(double from, double seconds) {
    const double until = from + seconds;
    for (int i = 0; i < 4000 && engine::Time::time() < until - 1e-3; ++i) engine::Engine::Step(kStep);
  }
  // A marked opponent in the grid's first cell: gone once the grid is drawn again.
  static void MarkTheGrid() {
    auto marker = std::make_shared<Opponent>();
    marker->name = "marker";
    MultiplayerPlayerData::rankingOpponents()[0][0] = marker;
  }
  static bool GridDrawn() { return MultiplayerPlayerData::rankingOpponents()[0][0]->name != "marker"; }
};

TEST_F(RefreshLoopsTest, TheBoardsReloadEveryFiveMinutes) {
  const double began = engine::Time::time();
  StartLoaded();
  ASSERT_NE(MultiplayerDataRefresher::instance(), nullptr);
  const size_t asked = service->playerScoreCalls.size();
  RunUntil(began, 299);
  EXPECT_EQ(service->playerScoreCalls.size(), asked) << "nothing before 300 s";
  RunUntil(began, 300.5);
  ASSERT_EQ(service->playerScoreCalls.size(), asked + 1) << "the forced pass begins";
  EXPECT_TRUE(MultiplayerController::forcedReload());
  EXPECT_EQ(MultiplayerController::LoadScoresInterations(), 0) << "a reload counts no round";
}

// During a ranking race the grid loop looks every 30 s; it draws 120 s
// after it sees the race over, and every 120 s after that.
TEST_F(RefreshLoopsTest, TheGridIsDrawnEveryTwoMinutesButNotDuringARankingRace) {
  const double began = engine::Time::time();
  MultiplayerController::SetIsInMultiplayerRace(true);
  StartLoaded();
  MarkTheGrid();
  RunUntil(began, 75);
  EXPECT_FALSE(GridDrawn());
  MultiplayerController::SetIsInMultiplayerRace(false);
  // Seen over at the look at 90 s.
  RunUntil(began, 209);
  EXPECT_FALSE(GridDrawn());
  RunUntil(began, 210.5);
  EXPECT_TRUE(GridDrawn());
  MarkTheGrid();
  RunUntil(began, 329);
  EXPECT_FALSE(GridDrawn());
  RunUntil(began, 330.5);
  EXPECT_TRUE(GridDrawn());
}

// With ranking play not usable both loops only look every 30 s: nothing is
// asked or drawn, and the first reload comes 300 s after it is usable again.
TEST_F(RefreshLoopsTest, OfflineTheLoopsOnlyLook) {
  const double began = engine::Time::time();
  StartLoaded();
  device->networkAccess = platform::NetworkAccess::None;
  const size_t asked = service->playerScoreCalls.size();
  // The loops began while online: the reload at 300 s finds no network.
  RunUntil(began, 310);
  MarkTheGrid();
  RunUntil(began, 615);
  EXPECT_EQ(service->playerScoreCalls.size(), asked);
  EXPECT_FALSE(GridDrawn());
  device->networkAccess = platform::NetworkAccess::LocalNetwork;
  // Seen at the next look, at 630 s; the reload 300 s later.
  RunUntil(began, 929);
  EXPECT_EQ(service->playerScoreCalls.size(), asked);
  RunUntil(began, 930.5);
  EXPECT_EQ(service->playerScoreCalls.size(), asked + 1);
}

}  // namespace
