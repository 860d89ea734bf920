/*
 * Drives the ranking-play controller against a scripted service and checks which boards it asks
 * for, what it keeps of the answers and when ranking play may be used. Most tests call Start, see
 * which board the controller is waiting on and answer it through the relay's events or the
 * fixture's helpers: first the player's own entry, then a page. Accepted pages land in
 * MultiplayerPlayerData, and the controller's flags are static too, so a loop over cases has to
 * put them back between rows. Frames are stepped only where set-up, a time-out, a resume or a
 * picture needs them.
 */
#include "online/multiplayer_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "content/race_data.h"
#include "core/persistent_anchor.h"
#include "engine/assets/preferences.h"
#include "engine/engine.h"
#include "engine/world/lifecycle.h"
#include "engine/world/time.h"
#include "online/multiplayer_player_data.h"
#include "online/ranking_fixture.h"
#include "engine/window/image.h"
#include "engine/window/png_writer.h"
#include "platform/network/image_fetch.h"
#include "race/career/i_career_services.h"
#include "services/connectivity.h"

namespace {

using ranking_test::AnswerEveryBoard;
using ranking_test::AnswerTop;
using ranking_test::Entry;
using ranking_test::Page;
using ranking_test::Players;
using ranking_test::ServiceId;
using L = LeaderboardID;

using MultiplayerControllerTest = ranking_test::RankingTest;

// 31 * 60 + 10 is 1,870 frames, a little over 31 seconds at 60 frames a second. It has to stay
// above the 30 seconds that the time-out test measures, or that loop would end early.
constexpr int kFramesPastTimeout = 31 * 60 + 10;

TEST_F(MultiplayerControllerTest, WithTheSwitchOffNothingStartsForTheRun) {
  MultiplayerController::Init();
  engine::GameObject* first = &MultiplayerController::instance()->gameObject();
  MultiplayerController::Init();
  EXPECT_EQ(&MultiplayerController::instance()->gameObject(), first) << "made once";
  ASSERT_NE(PersistentAnchor::Get().Find("Multiplayer"), nullptr);
  MultiplayerController& controller = *MultiplayerController::instance();
  EXPECT_FALSE(controller.initialised) << "its set-up runs on later frames";
  engine::Engine::Step();
  EXPECT_TRUE(controller.initialised);
  ASSERT_NE(IOnlinePlay::Current(), nullptr);
  EXPECT_FALSE(IOnlinePlay::Current()->CanUseMultiplayer());
  EXPECT_TRUE(service->playerScoreCalls.empty());
  EXPECT_FALSE(MultiplayerPlayerData::initialised());
  for (const auto& tier : MultiplayerPlayerData::rankingOpponents()) EXPECT_TRUE(tier.empty());
  EXPECT_FALSE(MultiplayerController::GoRaceMultiplayer(InfluenceRaceData()));
}

TEST_F(MultiplayerControllerTest, TheSwitchIsTheStoredOne) {
  engine::Preferences::SetInt("multiplayer_enabled", 1);
  MultiplayerController::Init();
  engine::Engine::Step();
  EXPECT_TRUE(MultiplayerController::multiplayerEnabled());
  EXPECT_TRUE(MultiplayerController::CanUseMultiplayer());
  EXPECT_EQ(service->playerScoreCalls.size(), 1u) << "the first pass started";
}

TEST_F(MultiplayerControllerTest, UsableOnlyWhenAllFiveHoldOrARankingRaceRuns) {
  Start();
  struct Case {
    const char* what;
    std::function<void()> spoil;
  };
  // Each row after the first breaks one of the five conditions and leaves the other four intact,
  // so a false answer points to that condition alone.
  const std::vector<Case> cases = {
      {"all hold", [] {}},
      {"offline", [this] { device->networkAccess = platform::NetworkAccess::None; }},
      {"signed out", [this] { service->signedIn = false; }},
      {"lost this run", [] { MultiplayerController::SetLostConnectionInThisSession(true); }},
      {"tutorial running", [this] { tutorial->step = TutorialStep::ChooseName; }},
      {"switch off", [] { MultiplayerController::SetMultiplayerEnabled(false); }},
  };
  for (bool racing : {false, true})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (racing ? ", ranking race under way" : ""));
      device->networkAccess = platform::NetworkAccess::LocalNetwork;
      service->signedIn = true;
      MultiplayerController::SetLostConnectionInThisSession(false);
      tutorial->step = TutorialStep::TutorialFinished;
      MultiplayerController::SetMultiplayerEnabled(true);
      MultiplayerController::SetIsInMultiplayerRace(racing);
      c.spoil();
      const bool expected = racing || std::string(c.what) == "all hold";
      EXPECT_EQ(MultiplayerController::CanUseMultiplayer(), expected);
      EXPECT_EQ(MultiplayerController::CanUseMultiplayer(RaceVariant::Zone), expected);
      // Boss and daily races are refused even while a ranking race runs, the case in which the two
      // calls above say yes whatever is spoiled.
      EXPECT_FALSE(MultiplayerController::CanUseMultiplayer(RaceVariant::Boss));
      EXPECT_FALSE(MultiplayerController::CanUseMultiplayer(RaceVariant::Daily));
    }
}

// One request at a time, in tier order, quarter mile first.
TEST_F(MultiplayerControllerTest, AFirstPassAsksEachUnlockedBoardInTurn) {
  Start();
  // Two open tiers with two boards each make four requests; tier 3 is still locked and must not
  // appear.
  const std::vector<L> order = {L::Tier_1_BestTimeQuarterMile, L::Tier_1_BestTimeHalfMile,
                                L::Tier_2_BestTimeQuarterMile, L::Tier_2_BestTimeHalfMile};
  for (size_t i = 0; i < order.size(); ++i) {
    SCOPED_TRACE(i);
    // At i = 0 one request is out, at i = 1 two: exactly one more goes out after each answer, so
    // two boards are never in flight together.
    ASSERT_EQ(service->playerScoreCalls.size(), i + 1) << "the next waits for the answers of the one before";
    EXPECT_EQ(MultiplayerController::currentLoadingLeaderboardId(), order[i]);
    EXPECT_EQ(service->playerScoreCalls.back().leaderboardId, ServiceId(order[i]));
    AnswerTop(Players(order[i], 12));
  }
  EXPECT_EQ(service->playerScoreCalls.size(), 4u);
  EXPECT_FALSE(MultiplayerController::isLoadingLeaderboard());
  EXPECT_FALSE(MultiplayerController::forcedReload());
  EXPECT_EQ(MultiplayerController::loadedLeaderboards(), 2);
  for (L board : order) EXPECT_TRUE(MultiplayerPlayerData::HasSavedData(board)) << static_cast<int>(board);
  ASSERT_EQ(MultiplayerPlayerData::rankingOpponents()[0].size(), 24u);
  ASSERT_TRUE(MultiplayerPlayerData::rankingOpponents()[0][3]);
  EXPECT_EQ(MultiplayerPlayerData::rankingOpponents()[0][3]->Name(), "p4") << "tier 1's ladder follows its page";
  for (const auto& place : MultiplayerPlayerData::rankingOpponents()[1]) EXPECT_TRUE(place) << "tier 2 drawn";
  EXPECT_FALSE(MultiplayerPlayerData::rankingOpponents()[2][0]) << "tier 3 is not open";

  // All stored: a plain pass asks nothing; a forced one asks every board again.
  MultiplayerController::GetAllDataForTier(false, false);
  EXPECT_EQ(service->playerScoreCalls.size(), 4u);
  MultiplayerController::GetAllDataForTier(true, false);
  EXPECT_EQ(service->playerScoreCalls.size(), 5u);
  EXPECT_EQ(MultiplayerController::LoadScoresInterations(), 1);
  // One board is being asked and three wait, which together are the four open boards of a forced
  // pass.
  EXPECT_EQ(MultiplayerController::pendingLeaderboards().size(), 3u);
  // A forced pass while one runs is ignored: nothing more queued or counted.
  MultiplayerController::GetAllDataForTier(true, false);
  EXPECT_EQ(MultiplayerController::LoadScoresInterations(), 1);
  EXPECT_EQ(MultiplayerController::pendingLeaderboards().size(), 3u);
}

TEST_F(MultiplayerControllerTest, AForcedPassTakesOverARunningPlainOne) {
  Start();
  ASSERT_TRUE(MultiplayerController::isLoadingLeaderboard());
  MultiplayerController::GetAllDataForTier(true, true);
  EXPECT_TRUE(MultiplayerController::forcedReload());
  EXPECT_EQ(MultiplayerController::LoadScoresInterations(), 0) << "a silent pass is not counted";
  AnswerEveryBoard(5);
  // Four requests in all means that the board already being asked is not asked a second time; a
  // restart from the beginning would make five.
  EXPECT_EQ(service->playerScoreCalls.size(), 4u);
  EXPECT_FALSE(MultiplayerController::forcedReload()) << "cleared once the queue is empty";
}

// Where in a tier's page the ladder starts.
TEST_F(MultiplayerControllerTest, APageGivesItsStartPlace) {
  Start();
  // Finishing the running pass first leaves nothing in the queue that could change the board,
  // score or round count set by hand below.
  AnswerEveryBoard(3);
  struct Case {
    const char* what;
    int entries;
    int firstRank;
    int playerAt;  // index in the page as the service gives it; -1 absent
    int rounds;
    int start;
  };
  // The expected starts fit the player's index plus 9: index 0 gives 9 and index 6 gives 15, while
  // 12 would give 21, past a page of 20, and falls back to 0. The page that begins at rank 40 is
  // reversed first, so index 13 becomes 19 - 13 = 6 and again gives 15.
  const std::vector<Case> cases = {
      {"player at 6 of 20", 20, 1, 6, 1, 15},
      {"player at 12 of 20: past the page", 20, 1, 12, 1, 0},
      {"no round yet", 20, 1, 6, 0, 0},
      {"absent from an empty page", 0, 1, -1, 1, 0},
      {"absent from a page of one", 1, 1, -1, 1, 0},
      {"absent from a page of 20", 20, 1, -1, 3, 9},
      {"player first", 20, 1, 0, 1, 9},
      {"from rank 40, player at 13 given: 6 once reversed", 20, 40, 13, 1, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Page page = Players(L::Tier_2_BestTimeHalfMile, c.entries, c.firstRank);
    Entry own;
    own.playerId = c.playerAt >= 0 ? page[static_cast<size_t>(c.playerAt)].playerId : "me";
    MultiplayerController::SetPlayerScore(own);
    MultiplayerController::SetLoadScoresInterations(c.rounds);
    MultiplayerController::SetCurrentLoadingLeaderboardId(L::Tier_2_BestTimeHalfMile);
    // InitLoadedScores works from the three values set just above, the own entry, the round count
    // and the board being loaded, so they must be in place before the call.
    MultiplayerController::InitLoadedScores(page, false);
    // startPos is indexed by the tier's number, so tier 2 is at 2, whereas in rankingOpponents
    // tier 2 is at 1.
    EXPECT_EQ(MultiplayerController::startPos()[2], c.start);
    const Page& kept = MultiplayerPlayerData::playerData().at(L::Tier_2_BestTimeHalfMile);
    EXPECT_EQ(kept.size(), static_cast<size_t>(c.entries - (c.playerAt >= 0 ? 1 : 0))) << "the player is taken out";
    // A page from rank 1 keeps its best entry in front; the one from rank 40 is kept reversed,
    // with the larger rank in front. Pages of fewer than two entries have no order to check.
    if (kept.size() > 1) {
      EXPECT_EQ(kept.front().rank < kept.back().rank, c.firstRank == 1) << "kept from the top";
    }
  }
}

// Each scripted failure of the outside service, and what stands after it.
TEST_F(MultiplayerControllerTest, TheServicesFailuresNeverStopLoadingOrCrossBoards) {
  struct Case {
    const char* what;
    std::function<void(MultiplayerControllerTest&)> run;
  };
  const std::vector<Case> cases = {
      {"offline: no request, not usable, the lost notice once",
       [](MultiplayerControllerTest& t) {
         t.device->networkAccess = platform::NetworkAccess::None;
         t.Start();
         EXPECT_TRUE(t.service->playerScoreCalls.empty());
         EXPECT_FALSE(MultiplayerController::CanUseMultiplayer());
         Connectivity::networkStateChange.Fire(false);
         Connectivity::networkStateChange.Fire(false);
         t.notices->open = false;
         Connectivity::networkStateChange.Fire(false);
         // Three losses were signalled: the first shows the notice, the second comes while it is
         // open and the third after it was closed, and still only one was shown.
         ASSERT_EQ(t.notices->shown.size(), 1u);
         EXPECT_EQ(t.notices->shown[0]->bodyId, "fork_no_internet");
       }},
      {"time-out: the queue moves on, the late page is not the next board's",
       [](MultiplayerControllerTest& t) {
         t.Start();
         // Refusing the own entry with this status makes the controller ask for the top page,
         // which is then left unanswered so that the time-out has something to end.
         GameServiceEventRelay::loadCurrentPlayerLeaderboardScoreFailed.Fire(ServiceId(L::Tier_1_BestTimeQuarterMile),
                                                                             "STATUS_OK");
         for (int i = 0; i < kFramesPastTimeout && MultiplayerController::currentLoadingLeaderboardId() ==
                                                         L::Tier_1_BestTimeQuarterMile;
              ++i)
           engine::Engine::Step();
         EXPECT_GE(engine::Time::unscaledTime(), 30.0);
         EXPECT_EQ(MultiplayerController::currentLoadingLeaderboardId(), L::Tier_1_BestTimeHalfMile);
         // This page belongs to the board that timed out, and it arrives while the half mile is
         // being loaded. It must be stored under neither: not under the half mile, and not for the
         // board already given up.
         GameServiceEventRelay::loadScoresSucceeded.Fire(Players(L::Tier_1_BestTimeQuarterMile, 5));
         EXPECT_FALSE(MultiplayerPlayerData::HasSavedData(L::Tier_1_BestTimeHalfMile));
         EXPECT_FALSE(MultiplayerPlayerData::HasSavedData(L::Tier_1_BestTimeQuarterMile));
         AnswerEveryBoard(4);
         EXPECT_EQ(t.service->playerScoreCalls.size(), 4u) << "the rest still loaded";
         EXPECT_TRUE(MultiplayerPlayerData::HasSavedData(L::Tier_2_BestTimeHalfMile));
       }},
      {"a forced pass that times out does not block the next",
       [](MultiplayerControllerTest& t) {
         t.Start();
         AnswerEveryBoard(4);
         MultiplayerController::GetAllDataForTier(true, false);
         // Each of the four boards may run into its own time-out, so the limit is four times the
         // single one.
         for (int i = 0; i < 4 * kFramesPastTimeout && MultiplayerController::isLoadingLeaderboard(); ++i)
           engine::Engine::Step();
         // The flag has to be cleared even though no board answered, because a forced pass that
         // counts as running makes the next forced one be ignored.
         EXPECT_FALSE(MultiplayerController::forcedReload());
         const size_t before = t.service->playerScoreCalls.size();
         MultiplayerController::GetAllDataForTier(true, false);
         EXPECT_EQ(t.service->playerScoreCalls.size(), before + 1);
       }},
      {"refused with no data or OK: the top page",
       [](MultiplayerControllerTest& t) {
         t.Start();
         for (const char* status : {"STATUS_NETWORK_ERROR_NO_DATA", "STATUS_OK"}) {
           const L board = MultiplayerController::currentLoadingLeaderboardId();
           GameServiceEventRelay::loadCurrentPlayerLeaderboardScoreFailed.Fire(ServiceId(board), status);
           ASSERT_FALSE(t.service->pageCalls.empty()) << status;
           EXPECT_EQ(t.service->pageCalls.back().kind, "top");
           GameServiceEventRelay::loadScoresSucceeded.Fire(Players(board, 3));
           EXPECT_TRUE(MultiplayerPlayerData::HasSavedData(board)) << status;
         }
       }},
      {"refused otherwise: that board ends, the next is asked",
       [](MultiplayerControllerTest& t) {
         t.Start();
         GameServiceEventRelay::loadCurrentPlayerLeaderboardScoreFailed.Fire(ServiceId(L::Tier_1_BestTimeQuarterMile),
                                                                             "STATUS_CLIENT_RECONNECT_REQUIRED");
         EXPECT_TRUE(t.service->pageCalls.empty());
         EXPECT_EQ(MultiplayerController::currentLoadingLeaderboardId(), L::Tier_1_BestTimeHalfMile);
         EXPECT_FALSE(MultiplayerPlayerData::HasSavedData(L::Tier_1_BestTimeQuarterMile));
       }},
      {"malformed: another board's page, answers while nothing runs",
       [](MultiplayerControllerTest& t) {
         t.Start();
         GameServiceEventRelay::loadScoresSucceeded.Fire(Players(L::Tier_1_BestTimeQuarterMile, 3));
         EXPECT_FALSE(MultiplayerPlayerData::HasSavedData(L::Tier_1_BestTimeQuarterMile))
             << "a page before the own entry answered";
         GameServiceEventRelay::loadCurrentPlayerLeaderboardScoreFailed.Fire(ServiceId(L::Tier_2_BestTimeQuarterMile),
                                                                             "STATUS_OK");
         EXPECT_TRUE(t.service->pageCalls.empty()) << "another board's failure";
         GameServiceEventRelay::loadCurrentPlayerLeaderboardScoreFailed.Fire(ServiceId(L::Tier_1_BestTimeQuarterMile),
                                                                             "STATUS_OK");
         // Here the controller does wait for a page, so only the board the entries belong to can
         // show that this one is not meant for it; it is dropped and the wait goes on.
         GameServiceEventRelay::loadScoresSucceeded.Fire(Players(L::Tier_2_BestTimeQuarterMile, 3));
         EXPECT_FALSE(MultiplayerPlayerData::HasSavedData(L::Tier_1_BestTimeQuarterMile));
         EXPECT_EQ(MultiplayerController::currentLoadingLeaderboardId(), L::Tier_1_BestTimeQuarterMile);
         AnswerEveryBoard(3);
         // The pool is measured after the last board has finished. The nine extra players would
         // enlarge it if a page were still taken while nothing runs.
         const size_t pool = MultiplayerPlayerData::allPlayerData().size();
         GameServiceEventRelay::loadScoresSucceeded.Fire(Players(L::Tier_1_BestTimeQuarterMile, 9, 1, "late"));
         EXPECT_EQ(MultiplayerPlayerData::allPlayerData().size(), pool) << "nothing runs: dropped";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Run by hand to give each row a fresh fixture. The first TearDown matches the SetUp that the
    // framework made before the test, and the last SetUp is matched by the framework's own
    // TearDown, so the pairs stay even.
    TearDown();
    SetUp();
    c.run(*this);
  }
}

TEST_F(MultiplayerControllerTest, TheLostNoticeShowsOncePerRunAndNoSilencesTheReturnNotice) {
  Start();
  Connectivity::networkStateChange.Fire(false);
  ASSERT_EQ(notices->shown.size(), 1u);
  ranking_test::Notice& lost = *notices->shown[0];
  EXPECT_EQ(lost.labelText, "Internet");
  EXPECT_EQ(lost.bodyId, "fork_no_internet");
  EXPECT_TRUE(lost.escapeCloses);
  ASSERT_EQ(lost.buttons.size(), 1u);
  EXPECT_EQ(lost.buttons[0].labelId, "popup_ok");
  EXPECT_FALSE(MultiplayerController::CanUseMultiplayer()) << "off until the player switches back";
  EXPECT_FALSE(MultiplayerController::isLoadingLeaderboard()) << "the running request is given up";
  // Marking the notice closed stands for the player dismissing it. While it counted as open, the
  // next notice would be dropped for being behind another popup.
  notices->open = false;

  Connectivity::networkStateChange.Fire(true);
  ASSERT_EQ(notices->shown.size(), 2u);
  ranking_test::Notice& back = *notices->shown[1];
  EXPECT_EQ(back.bodyId, "fork_internet_back");
  ASSERT_EQ(back.buttons.size(), 2u);
  EXPECT_EQ(back.buttons[0].labelId, "popup_no");
  EXPECT_EQ(back.buttons[1].labelId, "popup_yes");
  // The answer no is remembered, so the next return of the connection shows nothing until the
  // declined flag is cleared further down.
  back.Press("popup_no");
  notices->open = false;
  Connectivity::networkStateChange.Fire(false);
  Connectivity::networkStateChange.Fire(true);
  EXPECT_EQ(notices->shown.size(), 2u) << "lost shown already, return declined";

  // The menu's quit confirmation clears both.
  MultiplayerController::SetDeclinedMultiplayer(false);
  MultiplayerController::SetLostConnectionInThisSession(false);
  Connectivity::networkStateChange.Fire(true);
  ASSERT_EQ(notices->shown.size(), 3u);
  notices->shown[2]->Press("popup_yes");
  EXPECT_TRUE(MultiplayerController::CanUseMultiplayer());
}

// Notices wait outside the menu and behind other popups are dropped.
TEST_F(MultiplayerControllerTest, ANetworkChangeOutsideTheMenuWaitsForTheNextCall) {
  Start();
  EnterScene("Game_Carrier");
  Connectivity::networkStateChange.Fire(false);
  EXPECT_TRUE(notices->shown.empty());
  EnterScene("Menu");
  MultiplayerController::ConnectionStatePopup();
  EXPECT_EQ(notices->shown.size(), 1u) << "the play button's call shows it";
  MultiplayerController::ConnectionStatePopup();
  EXPECT_EQ(notices->shown.size(), 1u);
}

// Back from the background with ranking play usable, the newly opened
// tiers load; declined or lost, nothing does.
TEST_F(MultiplayerControllerTest, AResumeLoadsWhatIsMissingOnlyWhileRankingPlayIsOn) {
  Start();
  AnswerEveryBoard(3);
  // Tier 3 is opened without loading anything, so its boards are the only ones a plain pass can
  // still find missing.
  RaceManager::Instance().SetUnlockedTier(3);
  struct Case {
    const char* what;
    bool declined;
    bool lost;
    size_t asked;
  };
  // The two refused rows come first because the request count only grows: it stays at 4 twice and
  // reaches 5 when ranking play is on. Only one is added, as tier 3's second board waits for the
  // first.
  for (const Case& c : {Case{"declined", true, false, 4}, Case{"lost", false, true, 4}, Case{"on", false, false, 5}}) {
    SCOPED_TRACE(c.what);
    MultiplayerController::SetDeclinedMultiplayer(c.declined);
    MultiplayerController::SetLostConnectionInThisSession(c.lost);
    engine::Lifecycle::EnterBackground();
    engine::Engine::Step();
    engine::Lifecycle::ReturnToForeground();
    engine::Engine::Step();
    EXPECT_EQ(service->playerScoreCalls.size(), c.asked);
  }
  EXPECT_EQ(MultiplayerController::currentLoadingLeaderboardId(), L::Tier_3_BestTimeQuarterMile);
}

TEST_F(MultiplayerControllerTest, ThePlayersPictureComesOnlyFromHttpsOrTheServicesFiles) {
  Start();
  GameServiceEventRelay::Create();
  platform::StandInImageFetch& fetch = platform::StandInImageFetch::Install();
  // A real picture of 4 by 2 pixels makes the decoder do its work, and its width of 4 lets the
  // last check recognise it.
  const std::string png = engine::PngWriter::Encode(engine::Image(4, 2, {220, 30, 30, 255}));
  const std::string junk = "\x89PNG not really";
  const std::filesystem::path folder = std::filesystem::path(dataDir->path()) / "ServicePictures";
  std::filesystem::create_directories(folder);
  service->pictureCacheFolder = folder.string();
  // The temporary stream is destroyed at the end of this statement, which closes the file, so its
  // bytes are written out before the picture is read.
  std::ofstream(folder / "me.png", std::ios::binary) << png;
  service->profilePictures["content://service/me"] = (folder / "me.png").string();
  struct Case {
    const char* address;
    std::string bytes;
    bool fetched;
    bool shown;
  };
  // The http and ftp addresses would be answered with a good picture, so their refusal rests on
  // the address alone; the junk bytes are fetched but do not decode. The service's own address is
  // turned into a file and makes no fetch.
  const std::vector<Case> cases = {
      {"http://pics.example/me", png, false, false},  {"ftp://pics.example/me", png, false, false},
      {"https://pics.example/bad", junk, true, false}, {"https://pics.example/me", png, true, true},
      {"content://service/me", "", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    MultiplayerController& controller = *MultiplayerController::instance();
    controller.playerAvatarTex = nullptr;
    service->avatarUrl = c.address;
    fetch.answers[c.address] = {{c.bytes.begin(), c.bytes.end()}, {}};
    const size_t before = fetch.requested.size();
    controller.GetPlayerAvatar();
    // The service's answer, which the relay passes on.
    if (service->PendingAnswers() > 0) {
      // Answers are held in this fixture so that tests can give their own; the hold is lifted for
      // this one delivery and put back for the next row.
      service->holdAnswers = false;
      service->DeliverAnswers();
      service->holdAnswers = true;
    }
    for (int i = 0; i < 5; ++i) engine::Engine::Step();
    EXPECT_EQ(fetch.requested.size(), before + (c.fetched ? 1 : 0));
    ASSERT_EQ(controller.playerAvatarTex != nullptr, c.shown) << "otherwise the default picture stays";
    if (c.shown) {
      EXPECT_EQ(controller.playerAvatarTex->width, 4);
    }
  }
}

TEST_F(MultiplayerControllerTest, RandomPlacesRunInCyclesOfTen) {
  Start();
  MultiplayerController& controller = *MultiplayerController::instance();
  for (int cycle = 0; cycle < 3; ++cycle) {
    std::vector<int32_t> drawn;
    // Sorting removes the order, which is left free; what must hold is that ten draws contain each
    // of 0 to 9 once. Three cycles show that the set is filled again after it runs out.
    for (int i = 0; i < 10; ++i) drawn.push_back(controller.GetRandomNumberTest());
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9})) << cycle;
  }
}

}  // namespace
