// The online service's sign-in, the start-up's step of the cloud copy and the
// save's upload.

#include "online/game_services.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ads/ad_manager.h"
#include "ads/mopub.h"
#include "engine/assets/preferences.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "game_services_fixture.h"
#include "online/game_service_event_relay.h"
#include "platform/services/ad_plugin.h"
#include "player/distributed_prefs.h"
#include "player/i_cloud_save_service.h"
#include "player/i_leaderboards.h"

namespace {

using engine::Engine;
using engine::Preferences;
using online_test::Bytes;
using online_test::CountingLoader;
using online_test::FakeTutorial;
using online_test::RecordingPopups;
using platform::StandInGameServiceClient;

class GameServicesStartUpTest : public online_test::GameServicesTest {};

TEST_F(GameServicesStartUpTest, InitSignsInOnceAndLoadsTheFirstCloudCopy) {
  service->SetSavedGameText("Main", R"({"totalraces":"17","player":"p"})");
  // The late pass runs before the sign-in on purpose: a copy that arrives earlier is only held as
  // text and marked pending, so the store would not yet answer "p" below.
  Global::LateInit();
  SignIn();
  EXPECT_FALSE(service->debugLogEnabled);
  ASSERT_TRUE(engine::GameObject::Find("GPGSEventListener"));
  EXPECT_TRUE(engine::GameObject::Find("GPGSEventListener")->GetComponent<GameServiceEventRelay>());
  EXPECT_EQ(ICloudSaveService::Current()->SnapProgress(), "17");
  EXPECT_NE(ILeaderboards::Current(), nullptr);
  EXPECT_EQ(GameServices::snapProgress(), "17");
  EXPECT_EQ(DistributedPrefs::loadedAndSnapshot(), R"({"totalraces":"17","player":"p"})");
  EXPECT_EQ(SaveManager::Instance().GetString("player"), "p") << "the store reloaded";
  EXPECT_FALSE(GameServices::authInProgress());
  EXPECT_FALSE(GameServices::snapshotLoadRequested());
  // Asking again after a finished start-up separates the two calls: the sign-in made one read,
  // LoadSnapshot adds one, and the repeated Init adds none, which gives the 2 expected below.
  GameServices::Init();
  GameServices::LoadSnapshot();
  Engine::Run(3);
  EXPECT_EQ(service->readCount, 2) << "a second load may be asked for";
  EXPECT_EQ(SaveManager::Instance().GetString("player"), "p");
  // The cloud now holds 30 races, but this run has already applied its copy, so the new text may
  // be read and still must not replace the store or the progress of 17.
  service->SetSavedGameText("Main", R"({"totalraces":"30","player":"q"})");
  GameServices::LoadSnapshot();
  Engine::Run(3);
  EXPECT_EQ(SaveManager::Instance().GetString("player"), "p") << "but a saved game is applied once per run";
  EXPECT_EQ(GameServices::snapProgress(), "17");
}

// Every owner reads its sections again when the copy is taken: not before the
// managers of the late pass exist.
TEST_F(GameServicesStartUpTest, TheFirstCloudCopyIsTakenOnceStartUpHasFinished) {
  service->SetSavedGameText("Main", R"({"totalraces":"17","player":"p"})");
  Global::Init();
  SignIn();
  EXPECT_EQ(DistributedPrefs::loadedAndSnapshot(), R"({"totalraces":"17","player":"p"})");
  EXPECT_EQ(SaveManager::Instance().GetString("player"), std::nullopt) << "not yet";
  EXPECT_TRUE(Global::reloadPending());
  Global::LateInit();
  EXPECT_EQ(SaveManager::Instance().GetString("player"), "p");
  EXPECT_FALSE(Global::reloadPending());
}

// Boot never stays on the loader: on every road of sign-in and of the first
// cloud copy, the menu's load is started exactly once.
TEST_F(GameServicesStartUpTest, EveryStartUpRoadStartsTheMenuExactlyOnce) {
  // The defaults describe a device that is online, has an account and gets answers, so each row
  // states only what departs from that and what must follow from it.
  struct Case {
    const char* name;
    bool online = true;
    bool account = true;
    int autoSignIn = 1;
    bool failReads = false;
    // No value means the service has no saved game at all, while an empty string is a saved game
    // with no content. Neither is a failure: nothing is applied and the sign-in key ends at 1.
    std::optional<std::string> cloudCopy = std::nullopt;
    // Answers never come.
    bool silent = false;
    // Loader calls expected when Init returns, before a frame has run: 1 where Init can tell that
    // no sign-in will be tried, 0 where an answer has to come first.
    int callsAtInit = 0;
    bool signedIn = true;
    bool applied = false;
    std::optional<int> keyAfter = std::nullopt;
  };
  // A copy counts as applied only if it is a flat JSON object whose totalraces is a whole number:
  // "3" passes, while "3 races", {"n":"3"} and a missing field do not. A refused copy still leaves
  // the player signed in and still lets the menu start.
  const Case cases[] = {
      {.name = "offline", .online = false, .callsAtInit = 1, .signedIn = false},
      {.name = "automatic sign-in off", .autoSignIn = 0, .callsAtInit = 1, .signedIn = false, .keyAfter = 0},
      {.name = "sign-in fails", .account = false, .signedIn = false, .keyAfter = 0},
      {.name = "no cloud copy yet", .keyAfter = 1},
      {.name = "empty saved game", .cloudCopy = "", .keyAfter = 1},
      {.name = "cloud copy applied", .cloudCopy = R"({"totalraces":"3"})", .applied = true, .keyAfter = 1},
      {.name = "load fails", .failReads = true, .cloudCopy = R"({"totalraces":"3"})"},
      {.name = "saved game is no JSON", .cloudCopy = "Spindrel"},
      {.name = "saved game is nested", .cloudCopy = R"({"totalraces":{"n":"3"}})"},
      {.name = "saved game without totalraces", .cloudCopy = R"({"player":"p"})"},
      {.name = "totalraces is no count", .cloudCopy = R"({"totalraces":"3 races"})"},
      {.name = "nothing answers", .cloudCopy = R"({"totalraces":"3"})", .silent = true, .signedIn = false},
      {.name = "the sign-in fails after the wait", .account = false, .silent = true, .signedIn = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Reset();
    // A new device each time: a failed sign-in is remembered.
    Preferences::DeleteAll();
    Preferences::Save();
    platform::StandInDeviceFacts::Install().networkAccess =
        c.online ? platform::NetworkAccess::LocalNetwork : platform::NetworkAccess::None;
    StandInGameServiceClient& phone = StandInGameServiceClient::Install();
    phone.accountAvailable = c.account;
    phone.failReads = c.failReads;
    phone.holdAnswers = c.silent;
    if (c.cloudCopy) phone.SetSavedGameText("Main", *c.cloudCopy);
    // The value 1 is not written, so those rows also show that a device without the key signs in
    // by itself.
    if (c.autoSignIn != 1) Preferences::SetInt(GameServices::kAutoSignInKey, c.autoSignIn);
    InstallStoreStartUp();
    CountingLoader loader;
    RecordingPopups popups;
    popups.open = 2;

    Global::Init();
    GameServices::Init();
    EXPECT_EQ(loader.calls, c.callsAtInit);
    // Stepping stops at the first loader call, and the limit keeps a road that never starts the
    // menu from hanging the test; it fails at the count below instead.
    for (int i = 0; i < online_test::kPastStartupWait && loader.calls == 0; ++i) Engine::Step();
    Engine::Run(5);
    EXPECT_EQ(loader.calls, 1);
    EXPECT_TRUE(GameServices::firstSnapshotProcessed());
    EXPECT_LT(loader.atSeconds, c.silent ? 10.1 : 1) << "the wait is 10 s of real time, and only without answers";
    if (c.silent) {
      EXPECT_GE(loader.atSeconds, 10.0);
    }
    EXPECT_EQ(phone.IsAuthenticated(), c.signedIn);
    // The saved game is asked for only after a successful sign-in, so a failed, skipped or
    // unanswered one leaves the read count at 0.
    EXPECT_EQ(phone.readCount, c.signedIn ? 1 : 0);
    EXPECT_EQ(DistributedPrefs::loadedAndSnapshot().empty(), !c.applied);
    EXPECT_EQ(GameServices::snapProgress().has_value(), c.applied);
    EXPECT_EQ(popups.clears, c.applied ? 1 : 0) << "an applied copy clears the popups";
    if (c.keyAfter) {
      EXPECT_EQ(Preferences::GetInt(GameServices::kAutoSignInKey, -1), *c.keyAfter);
    }
    // A silent service leaves its sign-in open past the wait, so the flag is checked only on roads
    // where the answer came or no sign-in was tried.
    EXPECT_FALSE(GameServices::authInProgress() && !c.silent);

    // Answers that come late change nothing of the start-up.
    phone.DeliverAnswers();
    Engine::Run(5);
    EXPECT_EQ(loader.calls, 1);
  }
}

TEST_F(GameServicesStartUpTest, WithoutAnAccountOrNetworkNothingLoads) {
  for (bool account : {false, true}) {
    SCOPED_TRACE(account);
    Engine::Reset();
    platform::StandInDeviceFacts::Install();  // offline
    StandInGameServiceClient& phone = StandInGameServiceClient::Install();
    phone.accountAvailable = account;
    phone.SetSavedGameText("Main", R"({"totalraces":"17"})");
    GameServices::Init();
    Engine::Run(5);
    EXPECT_FALSE(phone.IsAuthenticated());
    EXPECT_EQ(phone.readCount, 0);
    EXPECT_EQ(GameServices::snapProgress(), std::nullopt);
    EXPECT_TRUE(DistributedPrefs::loadedAndSnapshot().empty());
    // The default of 1 stands for a key that was not written, so only a stored 0, the mark of a
    // failed sign-in, can fail this check.
    EXPECT_EQ(Preferences::GetInt(GameServices::kAutoSignInKey, 1), 1) << "offline is no failed sign-in";
  }
}

// A start-up that went on without the service never uploads the device's
// save that run: the cloud copy it has not seen may be newer.
TEST_F(GameServicesStartUpTest, AfterTheWaitRanOutNothingIsUploadedThatRun) {
  service->SetSavedGameText("Main", R"({"totalraces":"30","who":"cloud"})");
  service->holdAnswers = true;
  CountingLoader loader;
  engine::LogCapture log;
  GameServices::Init();
  service->DeliverAnswers();  // signed in; the cloud copy is slow to come
  ASSERT_TRUE(service->IsAuthenticated());
  // The read is asked for from inside the delivery above and its answer is held in turn, so the
  // run is signed in but has no copy when the wait ends.
  ASSERT_EQ(service->readCount, 1);
  Engine::Run(online_test::kPastStartupWait);
  EXPECT_EQ(loader.calls, 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "uploads nothing until the next start"));

  // The copy comes late: nothing is taken, nothing sent.
  EXPECT_EQ(service->DeliverAnswers(), 1u);
  Engine::Run(3);
  EXPECT_TRUE(DistributedPrefs::loadedAndSnapshot().empty());
  GameServices::SaveSnapshot("Main", Bytes(R"({"totalraces":"2","who":"device"})"));
  Engine::Run(3);
  EXPECT_EQ(service->writeCount, 0);
  EXPECT_EQ(service->SavedGameText("Main"), R"({"totalraces":"30","who":"cloud"})");
  EXPECT_EQ(loader.calls, 1);
}

TEST_F(GameServicesStartUpTest, UploadsOnlyWhenThePlayerMay) {
  struct Case {
    const char* what;
    bool signedIn = true;
    bool tutorialDone = true;
    bool adShowing = false;
    const char* scene = "Menu";
    bool forced = false;
    bool uploads;
  };
  // Each refused row spoils a single condition. The last one shows that a forced save passes the
  // start-up loader's scene, the one block it is tried against.
  const Case cases[] = {
      {.what = "all clear", .uploads = true},
      {.what = "signed out", .signedIn = false, .uploads = false},
      {.what = "tutorial not done", .tutorialDone = false, .uploads = false},
      {.what = "advertisement showing", .adShowing = true, .uploads = false},
      {.what = "start-up loader", .scene = "Loader", .uploads = false},
      {.what = "start-up loader, forced", .scene = "Loader", .forced = true, .uploads = true},
  };
  SignIn();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EnterScene(c.scene);
    FakeTutorial tutorial(c.tutorialDone);
    service->signedIn = c.signedIn;
    service->writeCount = 0;
    // This flag and the forced one are static, so each row sets them even when they are false;
    // otherwise the advertisement row would leak into the rows after it.
    Orvik::MoPubLib::MoPub::_isAdShowing = c.adShowing;
    SaveManager::SetForcedDelayedSave(c.forced);
    GameServices::SaveSnapshot("Main", Bytes("{}"));
    // No frame runs between the save and this check, so the write must reach the client inside the
    // call; only its answer waits for a frame.
    EXPECT_EQ(service->writeCount, c.uploads ? 1 : 0);
    if (c.uploads) {
      EXPECT_EQ(service->lastWritePolicy, platform::SavedGameConflictPolicy::MostRecentlyModified);
      EXPECT_EQ(service->lastWriteDescription, "Spindrel user save game.");
      EXPECT_FALSE(SaveManager::isForcedDelayedSave()) << "cleared by the upload";
    }
  }
}

// The cloud copy is not written under a shown interstitial; the next save
// after the player closed it goes up.
TEST_F(GameServicesStartUpTest, ASaveWhileAnInterstitialShowsWaitsForTheNextSaveAfterIt) {
  platform::StandInAdPlugin& ads = platform::StandInAdPlugin::Install();
  ads.interstitialAnswer = platform::AdLoadAnswer::Load;
  SignIn();
  FakeTutorial tutorial(true);
  AdManager::InitInternal();
  Engine::Run(2);
  ASSERT_TRUE(AdManager::TryShowEntryInterstitial());
  GameServices::SaveSnapshot("Main", Bytes(R"({"totalraces":"1"})"));
  Engine::Run(3);
  EXPECT_EQ(service->writeCount, 0);
  ads.CloseShownAd();
  Engine::Run(2);
  // The refused save is not queued: had it been sent after the advertisement closed, the count
  // would reach 2 instead of the 1 expected.
  GameServices::SaveSnapshot("Main", Bytes(R"({"totalraces":"2"})"));
  Engine::Run(3);
  EXPECT_EQ(service->writeCount, 1);
  EXPECT_EQ(service->SavedGameText("Main"), R"({"totalraces":"2"})");
}

// The first upload waits for the tutorial: the save a new player makes
// before it reaches the cloud once the tutorial is over.
TEST_F(GameServicesStartUpTest, TheFirstUploadWaitsForTheEndOfTheTutorial) {
  FakeTutorial tutorial(false);
  SignIn();
  GameServices::SaveSnapshot("Main", Bytes(R"({"totalraces":"0"})"));
  Engine::Run(3);
  EXPECT_EQ(service->writeCount, 0);
  EXPECT_FALSE(service->SavedGameText("Main"));
  // The upload follows from the next save, made after the tutorial's end on the same object. That
  // save carries totalraces 1, and it is this text and not the earlier 0 that ends up in the
  // cloud.
  tutorial.done = true;
  GameServices::SaveSnapshot("Main", Bytes(R"({"totalraces":"1"})"));
  Engine::Run(3);
  EXPECT_EQ(service->SavedGameText("Main"), R"({"totalraces":"1"})");
}

// "GPSSNAP_DATE" says what the cloud holds, so only a confirmed upload may
// move it, and only to the time that upload was asked for.
TEST_F(GameServicesStartUpTest, TheUploadTimeIsStoredOnlyWhenTheServiceConfirms) {
  SignIn();
  service->holdAnswers = true;

  // The time is read before the clock moves 30 seconds on, so a time taken when the answer arrives
  // would differ from this one and fail the test.
  const std::string asked = Seconds();
  GameServices::SaveSnapshot("Main", Bytes(R"({"who":"first"})"));
  clock->AdvanceSeconds(30);
  Engine::Run(5);
  EXPECT_FALSE(Preferences::HasKey("GPSSNAP_DATE")) << "not while the upload is unanswered";
  service->DeliverAnswers();
  EXPECT_EQ(Preferences::GetString("GPSSNAP_DATE"), asked);
  Preferences::ReloadForTests();
  EXPECT_EQ(Preferences::GetString("GPSSNAP_DATE"), asked) << "flushed";

  service->failWrites = true;
  GameServices::SaveSnapshot("Main", Bytes(R"({"who":"second"})"));
  service->failWrites = false;
  clock->AdvanceSeconds(30);
  const std::string third = Seconds();
  GameServices::SaveSnapshot("Main", Bytes(R"({"who":"third"})"));
  service->DeliverAnswers();
  EXPECT_EQ(Preferences::GetString("GPSSNAP_DATE"), third);
  EXPECT_EQ(service->SavedGameText("Main"), R"({"who":"third"})");

  clock->AdvanceSeconds(30);
  service->failWrites = true;
  GameServices::SaveSnapshot("Main", Bytes(R"({"who":"fourth"})"));
  service->DeliverAnswers();
  EXPECT_EQ(Preferences::GetString("GPSSNAP_DATE"), third) << "a failed upload leaves the time";
  EXPECT_EQ(service->SavedGameText("Main"), R"({"who":"third"})") << "and the cloud copy";
}

TEST_F(GameServicesStartUpTest, AnswersComeAtTheNextFrameNeverInsideTheCall) {
  int signedIn = 0;
  engine::Subscription heard = platform::GameServiceClient::SignInSucceeded.Subscribe(
      [&signedIn](const std::string&) { ++signedIn; });
  service->Authenticate();
  // Both checks come before the first Step: neither the event nor the signed-in state may change
  // inside Authenticate, so a caller can finish its own work before it hears the answer.
  EXPECT_EQ(signedIn, 0);
  EXPECT_FALSE(service->IsAuthenticated());
  Engine::Step();
  EXPECT_EQ(signedIn, 1);
  EXPECT_TRUE(service->IsAuthenticated());

  int reads = 0;
  engine::Subscription loaded =
      platform::GameServiceClient::SavedGameLoaded.Subscribe([&](const platform::SavedGame& game) {
        ++reads;
        EXPECT_TRUE(game.data.empty()) << "no saved game yet";
        // Asked from inside an answer: waits for the next frame.
        if (reads == 1) service->LoadSavedGame("Main");
      });
  // The first Step answers this request and the handler asks again, leaving reads at 1; the second
  // Step answers that one and makes it 2. A request served in the same frame would give 2 too
  // early.
  service->LoadSavedGame("Main");
  Engine::Step();
  EXPECT_EQ(reads, 1);
  Engine::Step();
  EXPECT_EQ(reads, 2);
}

TEST_F(GameServicesStartUpTest, AFailedSignInTurnsTheAutomaticOneOffUntilOneSucceeds) {
  std::vector<std::string> outcomes;
  engine::Subscription failed = GameServiceEventRelay::authenticationFailed.Subscribe(
      [&outcomes](const std::string& error) { outcomes.push_back("failed: " + error); });
  engine::Subscription succeeded = GameServiceEventRelay::authenticationSucceeded.Subscribe(
      [&outcomes](const std::string& name) { outcomes.push_back("signed in: " + name); });
  service->accountAvailable = false;
  GameServices::Init();
  Engine::Run(3);
  // Read with a default of 1, so a 0 can only come from a stored value. The success check further
  // down uses a default of 0 for the same reason.
  EXPECT_EQ(Preferences::GetInt(GameServices::kAutoSignInKey, 1), 0);
  Preferences::ReloadForTests();
  EXPECT_EQ(Preferences::GetInt(GameServices::kAutoSignInKey, 1), 0) << "flushed";
  EXPECT_EQ(GameServices::GetPlayerName(), "Player");

  // The next start does not try; a sign-in the player asks for does.
  Engine::Reset();
  platform::StandInDeviceFacts::Install().networkAccess = platform::NetworkAccess::LocalNetwork;
  StandInGameServiceClient& phone = StandInGameServiceClient::Install();
  phone.accountAvailable = true;
  phone.playerName = "Ana";
  succeeded = GameServiceEventRelay::authenticationSucceeded.Subscribe(
      [&outcomes](const std::string& name) { outcomes.push_back("signed in: " + name); });
  GameServices::Init();
  Engine::Run(3);
  EXPECT_FALSE(phone.IsAuthenticated());
  GameServices::ForceAuthenticatePlayer();
  Engine::Run(3);
  EXPECT_TRUE(GameServices::IsPlayerAuthenticated());
  EXPECT_EQ(GameServices::GetPlayerName(), "Ana");
  EXPECT_EQ(Preferences::GetInt(GameServices::kAutoSignInKey, 0), 1);
  EXPECT_EQ(outcomes, (std::vector<std::string>{"failed: no account on the device", "signed in: Ana"}));
}

// The service's own screens: shown when signed in; signed out, the last one
// asked for waits for the next sign-in and opens once.
TEST_F(GameServicesStartUpTest, TheServiceScreensWaitForTheNextSignIn) {
  GameServices::Init();
  Engine::Run(3);
  service->signedIn = false;
  device->networkAccess = platform::NetworkAccess::None;
  GameServices::ShowLeaderboards();
  GameServices::ShowAchievements();
  Engine::Run(3);
  EXPECT_EQ(service->achievementsShown + service->leaderboardsShown, 0) << "offline: nothing shows";
  // The second request replaces the first instead of joining it, which is why one sign-in later
  // opens the achievements and not the leaderboards.
  EXPECT_EQ(GameServices::afterSignInEvent().size(), 1u) << "the last one waits";

  device->networkAccess = platform::NetworkAccess::LocalNetwork;
  GameServices::ForceAuthenticatePlayer();
  Engine::Run(3);
  EXPECT_EQ(service->achievementsShown, 1);
  EXPECT_EQ(service->leaderboardsShown, 0);
  EXPECT_TRUE(GameServices::afterSignInEvent().empty());
  GameServices::ForceAuthenticatePlayer();
  Engine::Run(3);
  EXPECT_EQ(service->achievementsShown, 1) << "once";
  GameServices::ShowLeaderboards();
  EXPECT_EQ(service->leaderboardsShown, 1) << "signed in: at once";

  // A failed sign-in drops what waited.
  service->signedIn = false;
  service->accountAvailable = false;
  // Asking for a screen while signed out and online starts a sign-in by itself; no other call here
  // makes the attempt that fails and empties the waiting event.
  GameServices::ShowAchievements();
  Engine::Run(3);
  EXPECT_TRUE(GameServices::afterSignInEvent().empty());
  service->accountAvailable = true;
  GameServices::ForceAuthenticatePlayer();
  Engine::Run(3);
  EXPECT_EQ(service->achievementsShown, 1);
}

TEST_F(GameServicesStartUpTest, ThePlayersNameAndPictureComeFromTheService) {
  EXPECT_EQ(GameServices::GetPlayerName(), "Player");
  service->playerName = "Ana";
  service->avatarUrl = "content://avatar/ana";
  // The address the service gives is looked up to a file path, and the relay's event carries that
  // path, not the address.
  service->profilePictures["content://avatar/ana"] = "/pictures/ana.png";
  std::vector<std::string> pictures;
  engine::Subscription heard = GameServiceEventRelay::profileImageLoadedAtPath.Subscribe(
      [&pictures](const std::string& path) { pictures.push_back(path); });
  GameServices::GetPlayerData();
  EXPECT_TRUE(service->profileImageRequests.empty()) << "signed out";
  SignIn();
  EXPECT_EQ(GameServices::GetPlayerName(), "Ana");
  GameServices::GetPlayerData();
  Engine::Run(2);
  EXPECT_EQ(pictures, std::vector<std::string>{"/pictures/ana.png"});
  GameServices::LogOut();
  Engine::Run(2);
  EXPECT_EQ(GameServices::GetPlayerName(), "Player");
}

}  // namespace
