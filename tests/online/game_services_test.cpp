#include "online/game_services.h"

#include <gtest/gtest.h>

#include <string>

#include "core/global.h"
#include "core/i_startup_loader.h"
#include "engine/assets/preferences.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "platform/fake_local_clock.h"
#include "platform/local_clock.h"
#include "platform/stand_in_device_facts.h"
#include "platform/stand_in_game_service_client.h"
#include "player/distributed_prefs.h"
#include "player/i_cloud_save_service.h"
#include "player/save_manager.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;
using engine::Preferences;
using platform::LocalClock;
using platform::StandInGameServiceClient;

constexpr int kStepLimit = 60;

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class GameServicesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    clock = &platform::FakeLocalClock::Install(LocalClock::TicksFromDate(2024, 5, 1, 12));
    platform::StandInDeviceFacts::Install().networkAccess = platform::NetworkAccess::LocalNetwork;
    service = &StandInGameServiceClient::Install();
    service->accountAvailable = true;
    InstallStoreStartUp();
  }
  // The store's part of the game's start-up: made in the first pass, and
  // re-reading the stored save in a reload.
  static void InstallStoreStartUp() {
    Global::Sequence sequence;
    sequence.init = {{"SaveManager.Create", [] {
                        SaveManager::Create();
                        return true;
                      }}};
    sequence.reloadSave = {{"SaveManager.Load", [] {
                              SaveManager::Instance().Load();
                              return true;
                            }}};
    Global::Install(std::move(sequence));
  }
  // Signs in and lets the first cloud copy arrive.
  void SignIn() {
    GameServices::Init();
    for (int i = 0; i < kStepLimit && (service->readCount == 0 || service->PendingAnswers() > 0); ++i)
      Engine::Step();
    ASSERT_TRUE(service->IsAuthenticated());
  }
  static std::string Seconds() { return std::to_string(LocalClock::LocalSecondsSince1970()); }

  platform::FakeLocalClock* clock = nullptr;
  StandInGameServiceClient* service = nullptr;
};

TEST_F(GameServicesTest, InitSignsInOnceAndLoadsTheFirstCloudCopy) {
  service->SetSavedGameText("Main", R"({"totalraces":"17","player":"p"})");
  Global::LateInit();
  SignIn();
  EXPECT_FALSE(service->debugLogEnabled);
  EXPECT_EQ(ICloudSaveService::Current()->SnapProgress(), "17");
  EXPECT_EQ(GameServices::snapProgress(), "17");
  EXPECT_EQ(DistributedPrefs::loadedAndSnapshot(), R"({"totalraces":"17","player":"p"})");
  EXPECT_EQ(SaveManager::Instance().GetString("player"), "p") << "the store reloaded";
  GameServices::Init();
  Engine::Run(3);
  EXPECT_EQ(service->readCount, 1);
}

// Every owner reads its sections again when the copy is taken: not before the
// managers of the late pass exist.
TEST_F(GameServicesTest, TheFirstCloudCopyIsTakenOnceStartUpHasFinished) {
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

TEST_F(GameServicesTest, WithoutAnAccountOrNetworkNothingLoads) {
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
  }
}

TEST_F(GameServicesTest, UploadsOnlyWhenThePlayerMay) {
  struct Case {
    const char* what;
    bool signedIn = true;
    bool tutorialDone = true;
    bool adShowing = false;
    const char* scene = "Menu";
    bool forced = false;
    bool uploads;
  };
  const Case cases[] = {
      {.what = "all clear", .uploads = true},
      {.what = "signed out", .signedIn = false, .uploads = false},
      {.what = "tutorial not done", .tutorialDone = false, .uploads = false},
      {.what = "advertisement showing", .adShowing = true, .uploads = false},
      {.what = "start-up loader", .scene = "Loader", .uploads = false},
      {.what = "start-up loader, forced", .scene = "Loader", .forced = true, .uploads = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::SceneManager::RegisterScene(c.scene, [] {});
    engine::SceneManager::LoadScene(c.scene);
    Engine::Step();
    service->signedIn = c.signedIn;
    service->writeCount = 0;
    GameServices::SetTutorialDone(c.tutorialDone);
    GameServices::SetAdShowing(c.adShowing);
    SaveManager::SetForcedDelayedSave(c.forced);
    GameServices::SaveSnapshot("Main", Bytes("{}"));
    EXPECT_EQ(service->writeCount, c.uploads ? 1 : 0);
    if (c.uploads) {
      EXPECT_EQ(service->lastWritePolicy, platform::SavedGameConflictPolicy::MostRecentlyModified);
      EXPECT_FALSE(SaveManager::isForcedDelayedSave()) << "cleared by the upload";
    }
  }
}

// "GPSSNAP_DATE" says what the cloud holds, so only a confirmed upload may
// move it, and only to the time that upload was asked for.
TEST_F(GameServicesTest, TheUploadTimeIsStoredOnlyWhenTheServiceConfirms) {
  SignIn();
  GameServices::SetTutorialDone(true);
  service->holdAnswers = true;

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

TEST_F(GameServicesTest, AnswersComeAtTheNextFrameNeverInsideTheCall) {
  bool answered = false;
  service->Authenticate([&answered](bool) { answered = true; });
  EXPECT_FALSE(answered);
  EXPECT_FALSE(service->IsAuthenticated());
  Engine::Step();
  EXPECT_TRUE(answered);
  EXPECT_TRUE(service->IsAuthenticated());

  int reads = 0;
  service->ReadSavedGame("Main", [&](bool success, std::vector<uint8_t> data) {
    ++reads;
    EXPECT_TRUE(success);
    EXPECT_TRUE(data.empty()) << "no saved game yet";
    // Asked from inside an answer: waits for the next frame.
    service->ReadSavedGame("Main", [&](bool, std::vector<uint8_t>) { ++reads; });
  });
  Engine::Step();
  EXPECT_EQ(reads, 1);
  Engine::Step();
  EXPECT_EQ(reads, 2);
}

// The start-up loader as online play sees it: it counts the menu loads it
// is asked to start.
class CountingLoader final : public IStartupLoader {
 public:
  CountingLoader() { SetCurrent(this); }
  ~CountingLoader() override { ClearCurrent(this); }
  void LoadManualStart() override { ++calls; }
  int calls = 0;
};

// Boot never stays on the loader: on every outcome of sign-in and of the
// first cloud copy, the menu's load is started exactly once.
TEST_F(GameServicesTest, TheStartUpLoaderIsToldOnceOnEveryOutcome) {
  struct Case {
    const char* name;
    bool online;
    bool account;
    int autoSignIn;
    bool failReads;
    const char* cloudCopy;
    int callsAtInit;
    bool signedIn;
  };
  const Case cases[] = {
      {"offline", false, true, 1, false, nullptr, 1, false},
      {"automatic sign-in off", true, true, 0, false, nullptr, 1, false},
      {"sign-in fails", true, false, 1, false, nullptr, 0, false},
      {"cloud copy loaded", true, true, 1, false, R"({"totalraces":"3"})", 0, true},
      {"no cloud copy yet", true, true, 1, false, nullptr, 0, true},
      {"cloud copy fails", true, true, 1, true, nullptr, 0, true},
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
    if (c.cloudCopy) phone.SetSavedGameText("Main", c.cloudCopy);
    if (c.autoSignIn != 1) Preferences::SetInt(GameServices::kAutoSignInKey, c.autoSignIn);
    InstallStoreStartUp();
    CountingLoader loader;

    Global::Init();
    GameServices::Init();
    EXPECT_EQ(loader.calls, c.callsAtInit);
    Engine::Run(10);
    EXPECT_EQ(loader.calls, 1);
    EXPECT_EQ(phone.IsAuthenticated(), c.signedIn);
    EXPECT_EQ(phone.readCount, c.signedIn ? 1 : 0);
    EXPECT_TRUE(GameServices::useGoogleDrive);
  }
}

TEST_F(GameServicesTest, AFailedSignInTurnsTheAutomaticOneOffUntilOneSucceeds) {
  std::vector<std::string> outcomes;
  engine::Subscription failed = platform::GameServiceClient::SignInFailed.Subscribe(
      [&outcomes](const std::string& error) { outcomes.push_back("failed: " + error); });
  engine::Subscription succeeded = platform::GameServiceClient::SignInSucceeded.Subscribe(
      [&outcomes](const std::string& name) { outcomes.push_back("signed in: " + name); });
  service->accountAvailable = false;
  GameServices::Init();
  Engine::Run(3);
  EXPECT_EQ(Preferences::GetInt(GameServices::kAutoSignInKey, 1), 0);
  EXPECT_EQ(GameServices::GetPlayerName(), "");
  service->accountAvailable = true;
  service->playerName = "Ana";
  GameServices::ForceAuthenticatePlayer();
  Engine::Run(3);
  EXPECT_TRUE(GameServices::IsPlayerAuthenticated());
  EXPECT_EQ(GameServices::GetPlayerName(), "Ana");
  EXPECT_EQ(Preferences::GetInt(GameServices::kAutoSignInKey, 0), 1);
  EXPECT_EQ(outcomes, (std::vector<std::string>{"failed: no account on the device", "signed in: Ana"}));

  // Signed in, the service's screens show; signed out they sign in first.
  GameServices::ShowLeaderboards();
  GameServices::ShowAchievements();
  EXPECT_EQ(GameServices::leaderboardsShown(), 1);
  EXPECT_EQ(GameServices::achievementsShown(), 1);
  GameServices::TryReportCollectedCars(4);
  EXPECT_EQ(GameServices::reportedCollectedCars(), 4);
}

}  // namespace
