// The relay between the service's client and the game: what it raises, for
// whom, and while when.

#include "online/game_service_event_relay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "game_services_fixture.h"
#include "platform/services/game_service_client.h"
#include "platform/stand_in_device_facts.h"
#include "platform/services/stand_in_game_service_client.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;
using Client = platform::GameServiceClient;
using Relay = GameServiceEventRelay;

using online_test::Entry;

class GameServiceEventRelayTest : public EngineTest {
 protected:
  // Every kept event of the relay, written down as it is raised.
  void HearAll() {
    // Each handler takes a copy of this lambda, which holds the fixture's pointer, so the handlers
    // stay usable after HearAll() returns but not beyond the fixture's life.
    auto note = [this](std::string line) { heard.push_back(std::move(line)); };
    // Every event gets its own wording followed by its arguments, so one comparison of the whole
    // list checks which events came, with what, and in which order.
    subscriptions.push_back(Relay::authenticationSucceeded.Subscribe([note](const std::string& p) { note("signed in " + p); }));
    subscriptions.push_back(Relay::authenticationFailed.Subscribe([note](const std::string& e) { note("sign-in failed " + e); }));
    subscriptions.push_back(Relay::saveSnapshotSucceeded.Subscribe([note] { note("saved"); }));
    subscriptions.push_back(Relay::saveSnapshotFailed.Subscribe([note](const std::string& e) { note("save failed " + e); }));
    subscriptions.push_back(Relay::loadSnapshotSucceeded.Subscribe([note](const platform::SavedGame& game) {
      note("loaded " + game.name + " " + std::string(game.data.begin(), game.data.end()));
    }));
    subscriptions.push_back(Relay::loadSnapshotFailed.Subscribe([note](const std::string& e) { note("load failed " + e); }));
    subscriptions.push_back(Relay::submitScoreSucceeded.Subscribe(
        [note](const std::string& board, const platform::ScoreReport& report) {
          // at() throws if the report has no score, so a lost entry fails the test instead of
          // leaving an empty field.
          note("score " + board + " " + report.at("score"));
        }));
    subscriptions.push_back(Relay::submitScoreFailed.Subscribe(
        [note](const std::string& board, const std::string& e) { note("score failed " + board + " " + e); }));
    subscriptions.push_back(Relay::unlockAchievementSucceeded.Subscribe(
        [note](const std::string& id, bool newly) { note("unlocked " + id + (newly ? " new" : " again")); }));
    subscriptions.push_back(Relay::unlockAchievementFailed.Subscribe(
        [note](const std::string& id, const std::string& e) { note("unlock failed " + id + " " + e); }));
    subscriptions.push_back(Relay::profileImageLoadedAtPath.Subscribe([note](const std::string& path) { note("picture " + path); }));
    subscriptions.push_back(Relay::loadScoresSucceeded.Subscribe([note](const std::vector<platform::LeaderboardScore>& page) {
      std::string names;
      // The space goes before each name: Al and Bo give "page Al Bo", and an empty page would give
      // just "page".
      for (const platform::LeaderboardScore& entry : page) names += " " + entry.playerName;
      note("page" + names);
    }));
    subscriptions.push_back(Relay::loadCurrentPlayerLeaderboardScoreSucceeded.Subscribe(
        [note](const platform::LeaderboardScore& own) { note("own " + std::to_string(own.value)); }));
    subscriptions.push_back(Relay::loadCurrentPlayerLeaderboardScoreFailed.Subscribe(
        [note](const std::string& board, const std::string& e) { note("own failed " + board + " " + e); }));
  }

  std::vector<std::string> heard;
  // Declared after heard and so destroyed before it: the subscriptions are gone before the list
  // their handlers write to.
  std::vector<engine::Subscription> subscriptions;
};

TEST_F(GameServiceEventRelayTest, EachKeptCallbackIsRaisedAgainWithItsArguments) {
  // The client's events are fired by hand here, with no service behind them, so only the relay's
  // own passing on is tested.
  Relay& relay = Relay::Create();
  EXPECT_EQ(&relay, &Relay::Create()) << "one relay for the run";
  EXPECT_EQ(relay.gameObject().name, "GPGSEventListener");
  HearAll();

  platform::LeaderboardScore own;
  own.value = 11800;
  platform::SavedGame game;
  game.name = "Main";
  // The bytes are turned back into text by the handler, which makes the expected line "loaded Main
  // {}".
  game.data = {'{', '}'};
  Client::SignInSucceeded.Fire("Ana");
  Client::SignInFailed.Fire("no account");
  Client::SavedGameWritten.Fire();
  Client::SavedGameWriteFailed.Fire("full");
  Client::SavedGameLoaded.Fire(game);
  Client::SavedGameLoadFailed.Fire("gone");
  Client::ScoreSubmitted.Fire("B1", platform::ScoreReport{{"score", "300"}});
  Client::ScoreSubmitFailed.Fire("B2", "refused");
  Client::AchievementUnlocked.Fire("A1", true);
  Client::AchievementUnlockFailed.Fire("A2", "refused");
  Client::ProfileImageLoaded.Fire("/p/ana.png");
  Client::ScoresLoaded.Fire({Entry("B1", "Bo", 1), Entry("B1", "Cy", 2)});
  Client::PlayerScoreLoaded.Fire(own);
  Client::PlayerScoreLoadFailed.Fire("B3", "none");
  // Heard and dropped.
  Client::SignedOut.Fire();
  Client::AchievementIncremented.Fire("A3", true);
  Client::SharingFinished.Fire(true);
  Client::ScoresLoadFailed.Fire("timed out");

  // 18 events are fired and 14 lines expected. The comparison is exact, so it also proves that the
  // last four were dropped.
  EXPECT_EQ(heard, (std::vector<std::string>{"signed in Ana", "sign-in failed no account", "saved", "save failed full",
                                             "loaded Main {}", "load failed gone", "score B1 300",
                                             "score failed B2 refused", "unlocked A1 new", "unlock failed A2 refused",
                                             "picture /p/ana.png", "page Bo Cy", "own 11800",
                                             "own failed B3 none"}));
}

TEST_F(GameServiceEventRelayTest, HandlersRunOncePerSubscriptionAndOnlyWhileTheRelayIsEnabled) {
  // Fired before the relay exists, then once more below with a relay but no subscriber; neither
  // case may fail.
  Client::SignInSucceeded.Fire("nobody listens");  // dropped without error
  Relay& relay = Relay::Create();
  Client::SignInSucceeded.Fire("no handler");

  // Declared before the subscriptions, whose handler holds a reference to it, so it outlives them
  // both.
  int runs = 0;
  auto handler = [&runs](const std::string&) { ++runs; };
  engine::Subscription first = Relay::authenticationSucceeded.Subscribe(handler);
  engine::Subscription second = Relay::authenticationSucceeded.Subscribe(handler);
  Client::SignInSucceeded.Fire("Ana");
  EXPECT_EQ(runs, 2) << "a handler added twice runs twice";
  // Ends one subscription and leaves its twin alone: the count goes from 2 to 3 with the next
  // event, not to 4 and not staying at 2.
  second.Reset();
  Client::SignInSucceeded.Fire("Ana");
  EXPECT_EQ(runs, 3) << "removed once, it runs once";

  relay.SetEnabled(false);
  Client::SignInSucceeded.Fire("Ana");
  EXPECT_EQ(runs, 3) << "a disabled relay hears nothing";
  relay.SetEnabled(true);
  Client::SignInSucceeded.Fire("Ana");
  // One more than before: the event fired while the relay was off is not made up for, and enabling
  // it again does not make it listen twice.
  EXPECT_EQ(runs, 4);
}

// A page that fails to load raises nothing: who waits for a page must not
// count on one coming.
TEST_F(GameServiceEventRelayTest, PagesComeInRankOrderAndAFailedOneRaisesNothing) {
  platform::StandInDeviceFacts::Install().networkAccess = platform::NetworkAccess::LocalNetwork;
  platform::StandInGameServiceClient& service = platform::StandInGameServiceClient::Install();
  service.signedIn = true;
  service.pageSize = 2;
  std::vector<platform::LeaderboardScore>& board = service.leaderboards["T1"];
  for (const char* name : {"Al", "Bo", "Cy", "Di", "Ed"})
    board.push_back(Entry("T1", name, static_cast<double>(board.size() + 1)));
  // The player stands fourth, which makes the page around the player differ from the top page.
  service.playerId = "Di";
  Relay::Create();
  HearAll();

  // With two entries to a page, the top page is Al and Bo and the next one Cy and Di. The page
  // around Di is again Cy and Di, and the one after it holds only Ed. Each further page thus
  // follows the page asked for last, though no frame has passed in between.
  service.LoadTopScores("T1", 0);
  service.LoadMoreScores(0);
  service.LoadPlayerCenteredScores("T1", 1);
  service.LoadMoreScores(0);
  // Answers with 0 because Entry() was given no value for Di.
  service.LoadCurrentPlayerScore("T1", platform::LeaderboardTimeSpan::AllTime, platform::LeaderboardCollection::Public);
  Engine::Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"page Al Bo", "page Cy Di", "page Cy Di", "page Ed", "own 0"}));

  heard.clear();
  service.failPages = true;
  service.LoadTopScores("T1", 0);
  // Put back before any frame runs, so the failure has to be settled when the page is asked for.
  // The next two requests then test other reasons for getting no page: an unknown board and a
  // player who is signed out.
  service.failPages = false;
  service.LoadTopScores("nope", 0);
  service.signedIn = false;
  service.LoadPlayerCenteredScores("T1", 0);
  // Lets answers arrive that were still on their way; without it the empty list would prove
  // nothing.
  Engine::Step();
  EXPECT_TRUE(heard.empty());
}

}  // namespace
