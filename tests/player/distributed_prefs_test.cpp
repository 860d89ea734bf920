/*
 * Tests how the game chooses between the save on the device and the copy in the cloud, and how
 * save conflicts, permission answers and time stamps behave around that choice. The fixture plays
 * successive processes on one phone: resetting the engine ends a run, and the next run finds what
 * was flushed to Preferences. A test prepares the stored keys and the cloud copy, runs start-up,
 * steps the engine until the service has answered, and then looks at the store, the keys and the
 * cloud text. Answers and messages arrive over engine steps, so the checks on them come after a
 * Step or Run.
 */
#include "player/distributed_prefs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/global.h"
#include "engine/assets/preferences.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "engine/world/lifecycle.h"
#include "engine/world/log.h"
#include "online/game_services.h"
#include "platform/fake_local_clock.h"
#include "platform/local_clock.h"
#include "platform/stand_in_device_facts.h"
#include "platform/services/stand_in_game_service_client.h"
#include "player/i_cloud_events.h"
#include "player/save_manager.h"
#include "player/save_test_support.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;
using engine::LogCapture;
using engine::LogLevel;
using engine::Preferences;
using platform::LocalClock;
using platform::NetworkAccess;

// Bounds the wait for the service, so a start that never reads the cloud ends after 60 steps
// instead of looping forever.
constexpr int kStepLimit = 60;
constexpr int64_t kStart = LocalClock::TicksFromDate(2024, 5, 1, 12);

// The "who" entry marks where a save came from. Race counts can be equal in both saves, so they
// alone could not tell a test which one was loaded.
std::string DeviceSave(const char* races) { return Container({{"totalraces", races}, {"who", "device"}}); }
std::string CloudSave(const char* races) { return Container({{"totalraces", races}, {"who", "cloud"}}); }

class CloudCopyTest : public EngineTest {
 protected:
  // A new process of the game on this device, after the last one quit.
  struct Phone {
    // These pointers belong to one process. The next StartProcess resets the engine and installs
    // other fakes, so a test takes a new Phone each time.
    platform::FakeLocalClock* clock;
    platform::StandInDeviceFacts* device;
    platform::StandInGameServiceClient* service;
  };
  // The reset comes before the installs, because the fakes belong to the new process. The clock
  // goes back to kStart each time, so a test that needs a later start has to advance it itself.
  static Phone StartProcess(bool online = true) {
    Engine::Reset();
    Phone phone{&platform::FakeLocalClock::Install(kStart), &platform::StandInDeviceFacts::Install(),
                &platform::StandInGameServiceClient::Install()};
    phone.device->networkAccess = online ? NetworkAccess::LocalNetwork : NetworkAccess::None;
    // An account is there in every process, so the cases differ by network and data and not by
    // sign-in.
    phone.service->accountAvailable = true;
    return phone;
  }
  // The start-up order: the cloud layer, the store (with the device's save),
  // then the online service, whose first cloud copy reloads the store once
  // start-up has run.
  static void StartGame() {
    Global::Sequence startUp;
    startUp.init = {{"DistributedPrefs.Init", [] {
                       DistributedPrefs::Init();
                       return true;
                     }},
                    {"SaveManager.Create", [] {
                       SaveManager::Create();
                       return true;
                     }},
                    {"GameServices.Init", [] {
                       GameServices::Init();
                       return true;
                     }}};
    // Kept apart from the init steps because it runs later, when the store already holds the
    // device's save and has to read again to take the chosen one.
    startUp.reloadSave = {{"SaveManager.Load", [] {
                             SaveManager::Instance().Load();
                             return true;
                           }}};
    Global::Install(std::move(startUp));
    Global::LateInit();
  }
  // Both conditions are needed: readCount is 0 until start-up has asked for the copy, and
  // PendingAnswers is above 0 while an answer is still on its way. Testing only the second would
  // end the wait before the request was made.
  static void RunUntilAnswered(const Phone& phone) {
    for (int i = 0; i < kStepLimit && (phone.service->readCount == 0 || phone.service->PendingAnswers() > 0); ++i)
      Engine::Step();
  }
  // A store without a "who" entry gives "fresh", which is neither of the marks that DeviceSave and
  // CloudSave write.
  static std::string Who() { return SaveManager::Instance().GetString("who").value_or("fresh"); }
};

// Which save the game takes at start-up, and what happens to the cloud copy.
TEST_F(CloudCopyTest, TheSaveChosenAtStartUp) {
  // An empty optional leaves its key unwritten, or the cloud without a copy, which is a different
  // case from a value that is present but does not parse. A row names only what sets it apart and
  // takes the defaults for the rest.
  struct Case {
    const char* what;
    bool online = true;
    bool offlineWhenTheCopyArrives = false;
    std::optional<std::string> cloud = std::nullopt;
    std::optional<std::string> device = std::nullopt;
    // Both stamps are seconds since 1970 held as text, so for 1000 and 2000 only their order
    // matters.
    std::optional<std::string> uploaded = std::nullopt;  // "GPSSNAP_DATE"
    std::optional<std::string> written = std::nullopt;   // "PREFS_DATE"
    std::optional<std::string> races = std::nullopt;     // "TMP_PROGRESS"
    const char* taken = "";
    bool cloudReplaced = false;  // by the device's save, at the next turn
  };
  // The rows follow one rule. A write stamp later than the upload stamp keeps the device's save,
  // as with 1000 and 2000. Otherwise the race counts decide, and a tie goes to the cloud: 12
  // against 15 keeps the device's save and replaces the cloud copy, while 15 against 15 takes the
  // cloud's. An unreadable cloud copy loses and is replaced. An unreadable device save loses even
  // when its stamp is later and its race count higher, as the last row shows with 12 against 15.
  const Case cases[] = {
      {.what = "fresh install, cloud copy of 40 races", .cloud = CloudSave("40"), .taken = "cloud"},
      {.what = "written on the device after the last upload",
       .cloud = CloudSave("40"), .device = DeviceSave("15"), .uploaded = "1000", .written = "2000", .races = "15",
       .taken = "device"},
      {.what = "same stamps, fewer races in the cloud",
       .cloud = CloudSave("12"), .device = DeviceSave("15"), .uploaded = "2000", .written = "2000", .races = "15",
       .taken = "device", .cloudReplaced = true},
      {.what = "same stamps, same races",
       .cloud = CloudSave("15"), .device = DeviceSave("15"), .uploaded = "2000", .written = "2000", .races = "15",
       .taken = "cloud"},
      {.what = "upload newer, more races in the cloud",
       .cloud = CloudSave("20"), .device = DeviceSave("15"), .uploaded = "3000", .written = "2000", .races = "15",
       .taken = "cloud"},
      {.what = "offline when the copy arrives", .offlineWhenTheCopyArrives = true,
       .cloud = CloudSave("40"), .device = DeviceSave("15"), .uploaded = "2000", .written = "2000", .races = "15",
       .taken = "device"},
      {.what = "offline at start-up", .online = false,
       .cloud = CloudSave("40"), .device = DeviceSave("15"), .uploaded = "2000", .written = "2000", .races = "15",
       .taken = "device"},
      {.what = "no cloud copy yet", .device = DeviceSave("15"), .uploaded = "2000", .written = "2000", .races = "15",
       .taken = "device"},
      {.what = "upload stamp that does not parse counts as 1970",
       .cloud = CloudSave("40"), .device = DeviceSave("15"), .uploaded = "soon", .written = "2000", .races = "15",
       .taken = "device"},
      {.what = "write stamp that does not parse counts as 1970",
       .cloud = CloudSave("40"), .device = DeviceSave("15"), .uploaded = "1000", .written = "x", .races = "15",
       .taken = "cloud"},
      {.what = "missing stamps count as now",
       .cloud = CloudSave("15"), .device = DeviceSave("15"), .races = "15", .taken = "cloud"},
      {.what = "cloud race count that does not parse counts as none",
       .cloud = Container({{"totalraces", "many"}, {"who", "cloud"}}), .device = DeviceSave("15"),
       .uploaded = "2000", .written = "2000", .races = "15", .taken = "device", .cloudReplaced = true},
      {.what = "device race count below zero counts as none",
       .cloud = CloudSave("0"), .device = DeviceSave("0"), .uploaded = "2000", .written = "2000", .races = "-5",
       .taken = "cloud"},
      {.what = "cloud copy that is not a save",
       .cloud = std::string("{\"totalraces\":\"40\""), .device = DeviceSave("15"), .uploaded = "2000",
       .written = "2000", .races = "15", .taken = "device", .cloudReplaced = true},
      {.what = "cloud copy of another shape",
       .cloud = std::string(R"({"totalraces":40,"who":"cloud"})"), .device = DeviceSave("15"), .uploaded = "2000",
       .written = "2000", .races = "15", .taken = "device", .cloudReplaced = true},
      {.what = "damaged device save, cloud copy with fewer races",
       .cloud = CloudSave("12"), .device = std::string("{\"who\":"), .uploaded = "1000", .written = "2000",
       .races = "15", .taken = "cloud"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      // What the last run left on this device.
      StartProcess();
      if (c.device) Preferences::SetString("Main", *c.device);
      if (c.uploaded) Preferences::SetString("GPSSNAP_DATE", *c.uploaded);
      if (c.written) Preferences::SetString("PREFS_DATE", *c.written);
      if (c.races) Preferences::SetString("TMP_PROGRESS", *c.races);
      // Flushed here because the next StartProcess resets the engine, and the stored keys are what
      // carries this row over to the run under test.
      Preferences::Save();
    }
    Phone phone = StartProcess(c.online);
    if (c.cloud) phone.service->SetSavedGameText("Main", *c.cloud);
    // Holding the answers lets the test cut the network between two of them. The first delivery
    // completes the sign-in, which leads to the request for the copy; the second brings the copy
    // when the device is already offline, so it must not be taken.
    phone.service->holdAnswers = c.offlineWhenTheCopyArrives;
    StartGame();
    if (c.offlineWhenTheCopyArrives) {
      phone.service->DeliverAnswers();  // signed in; the copy is on its way
      phone.device->networkAccess = NetworkAccess::None;
      phone.service->DeliverAnswers();
    }
    RunUntilAnswered(phone);
    EXPECT_EQ(Who(), c.taken);

    // Saved before the extra turns, so that a row without cloudReplaced also proves that no upload
    // has touched the copy. A missing copy and an empty one compare as equal here.
    const std::string cloudBefore = c.cloud.value_or("");
    Engine::Run(3);
    EXPECT_EQ(phone.service->SavedGameText("Main").value_or(""),
              c.cloudReplaced ? Preferences::GetString("Main") : cloudBefore);
    if (c.cloudReplaced) {
      // Equality with "Main" would also hold if both sides contained the cloud's save, so the mark
      // is checked as well.
      EXPECT_NE(phone.service->SavedGameText("Main")->find("\"who\":\"device\""), std::string::npos);
      EXPECT_EQ(Preferences::GetString("GPSSNAP_DATE"), std::to_string(LocalClock::LocalSecondsSince1970()));
    }
    // When the cloud wins, the device's text is moved aside byte for byte, even when it could not
    // be read as a save.
    if (std::string(c.taken) == "cloud" && c.device) {
      EXPECT_EQ(Preferences::GetString("MainBackup"), *c.device) << "the device's save is kept";
    }
  }
}

// A save that fails to upload leaves the upload time where it was, so the
// older cloud copy never passes for the newer device save.
TEST_F(CloudCopyTest, NoProgressSinceTheLastSuccessfulUploadIsLost) {
  std::string cloudAfterFirstRun;
  {
    Phone phone = StartProcess();
    StartGame();
    RunUntilAnswered(phone);
    SaveManager& store = SaveManager::Instance();
    // The race count is set in the store and in TMP_PROGRESS, because the next start compares the
    // cloud's "totalraces" with the stored TMP_PROGRESS.
    store.SetString("totalraces", "3");
    Preferences::SetString("TMP_PROGRESS", "3");
    store.SetString("who", "raced three");
    Engine::Run(121);
    Engine::Step();  // the upload's answer
    ASSERT_EQ(phone.service->SavedGameText("Main"), Preferences::GetString("Main"));
    const std::string firstUpload = Preferences::GetString("GPSSNAP_DATE");
    EXPECT_EQ(firstUpload, std::to_string(LocalClock::LocalSecondsSince1970()));

    // Time has to pass before the failing upload. Without it, a stamp wrongly renewed by the
    // failure would equal the first one and go unnoticed.
    phone.clock->AdvanceSeconds(600);
    phone.service->failWrites = true;
    // The race counts stay at 3 and 3, and a tie goes to the cloud. Only the stamps can save this
    // change: the upload stamp stays at the first upload while the write stamp moves on by at
    // least 600 seconds.
    store.SetString("who", "bought a car");  // no race, only progress of another kind
    Engine::Run(121);
    Engine::Step();
    // Two writes in total: the first was accepted, the second was tried and refused.
    EXPECT_EQ(phone.service->writeCount, 2);
    EXPECT_EQ(Preferences::GetString("GPSSNAP_DATE"), firstUpload) << "not stamped by a failed upload";
    cloudAfterFirstRun = *phone.service->SavedGameText("Main");
    EXPECT_NE(cloudAfterFirstRun.find("raced three"), std::string::npos);
  }
  Phone phone = StartProcess();
  // The new process starts its clock at kStart again, so it is moved beyond the time the first run
  // reached. The cloud text is also carried over by hand, since the service it was uploaded to
  // belonged to the process that has ended.
  phone.clock->AdvanceSeconds(1200);
  phone.service->SetSavedGameText("Main", cloudAfterFirstRun);
  StartGame();
  RunUntilAnswered(phone);
  EXPECT_EQ(Who(), "bought a car");
}

TEST_F(CloudCopyTest, ConflictMessagesFillTheSlotOnlyWithASave) {
  struct Case {
    const char* what;
    std::string message;
    bool kept;
  };
  // A message is kept only when "Main" is an object whose entries are texts: "4" passes and the
  // bare number 4 does not. The last row nests 5000 arrays, which must be turned down without
  // exhausting the stack.
  const Case cases[] = {
      {"empty", "", false},
      {"Main is null", R"({"Main":null})", false},
      {"Main is an object of sections", R"({"Main":{"playerlevel":"4","totalraces":"30"}})", true},
      {"Main of another shape", R"({"Main":{"playerlevel":4}})", false},
      {"Main is a text", R"({"Main":"save"})", false},
      {"no Main", R"({"Lang":"pl"})", false},
      {"not JSON", "Main", false},
      {"nested too deep", "{\"a\":" + std::string(5000, '[') + std::string(5000, ']') + "}", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartProcess();
    // Init has to run before the message is sent, because it subscribes to the event that the
    // component raises.
    DistributedPrefs::Init();
    engine::GameObject::Create("iCloudEvents")->AddComponent<iCloudEvents>();
    engine::Lifecycle::SendMessage("iCloudEvents", "ChangedKeysEventPasser", c.message);
    Engine::Step();
    EXPECT_EQ(DistributedPrefs::SaveConflictExists(), c.kept);
    Preferences::ReloadForTests();
    EXPECT_EQ(Preferences::GetString("SaveConflict"), c.kept ? c.message : "") << "stored and flushed";
    // The slot is stored on disk and Init restores it, so a message left here would show up in the
    // next row.
    DistributedPrefs::ClearSaveConflict();
    DistributedPrefs::Save();
  }

  // Accepting it: the store loads the save it carries and keeps its own.
  SaveManager::Instance().SetString("who", "device");
  SaveManager::Instance().Save(false);
  const std::string deviceSave = Preferences::GetString("Main");
  // PendingSaveContainer gives the object inside "Main" without its wrapper. The accepted save has
  // no "who", so Who() turning to "fresh" shows that the store was replaced and not merged.
  DistributedPrefs::SaveConflictDetected(R"({"Main":{"playerlevel":"4","totalraces":"30"}})");
  EXPECT_EQ(DistributedPrefs::PendingSaveContainer(), R"({"playerlevel":"4","totalraces":"30"})");
  SaveManager::Instance().ForceLoadFromString(DistributedPrefs::pendingSave());
  DistributedPrefs::ClearSaveConflict();
  DistributedPrefs::Save();
  EXPECT_EQ(SaveManager::Instance().GetString("totalraces"), "30");
  EXPECT_EQ(Who(), "fresh");
  EXPECT_EQ(Preferences::GetString("MainBackup"), deviceSave);
  Preferences::ReloadForTests();
  EXPECT_FALSE(DistributedPrefs::SaveConflictExists());
  // The key itself has to be gone; reading it as a text could not tell a removed key from an empty
  // one.
  EXPECT_FALSE(Preferences::HasKey("SaveConflict"));
}

TEST_F(CloudCopyTest, InitRestoresWhatWasStoredAndListensOnce) {
  Preferences::SetInt("DiPre", 2);
  Preferences::SetString("SaveConflict", R"({"Main":{"totalraces":"3"}})");
  DistributedPrefs::Init();
  // The second call must not subscribe again, or one message would be handled twice.
  DistributedPrefs::Init();
  EXPECT_EQ(DistributedPrefs::permissionState(), CloudPermission::NotAllowed);
  EXPECT_TRUE(DistributedPrefs::Asked());
  EXPECT_TRUE(DistributedPrefs::SaveConflictExists());
  EXPECT_EQ(iCloudEvents::changedKeysEvent().SubscriberCount(), 1u);

  // Values no build of the game writes.
  StartProcess();
  // 9 is not a permission state and falls back to NotAsked, and a "Main" that is a number is
  // dropped together with its key. Each of the two logs one warning.
  Preferences::SetInt("DiPre", 9);
  Preferences::SetString("SaveConflict", "{\"Main\":7}");
  LogCapture capture;
  DistributedPrefs::Init();
  EXPECT_EQ(DistributedPrefs::permissionState(), CloudPermission::NotAsked);
  EXPECT_FALSE(DistributedPrefs::SaveConflictExists());
  EXPECT_FALSE(Preferences::HasKey("SaveConflict"));
  EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
}

TEST_F(CloudCopyTest, ThePermissionAnswerIsStoredAndRunsTheCallback) {
  // The callback runs once for a refusal too, since it reports that the answer has come and not
  // what it was. Permission is stored as 3 and refusal as 2.
  for (const char* answer : {"1", "0"}) {
    SCOPED_TRACE(answer);
    StartProcess();
    engine::GameObject::Create("iCloudEvents")->AddComponent<iCloudEvents>();
    EXPECT_FALSE(DistributedPrefs::CanAsk());
    int called = 0;
    DistributedPrefs::AskForPermission([&called] { ++called; });
    EXPECT_EQ(DistributedPrefs::permissionState(), CloudPermission::Asked);
    engine::Lifecycle::SendMessage("iCloudEvents", "UseICloudResponse", answer);
    Engine::Step();
    const bool allowed = std::string(answer) == "1";
    EXPECT_EQ(DistributedPrefs::Allowed(), allowed);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(iCloudEvents::useICloudResponse().HasSubscribers()) << "it listens for one answer";
    Preferences::ReloadForTests();
    EXPECT_EQ(Preferences::GetInt("DiPre"), allowed ? 3 : 2);
  }
}

TEST_F(CloudCopyTest, StorageChangeMessagesNameTheirReason) {
  using Reason = iCloudEvents::NSUbiquitousKeyValueStoreChangeReason;
  engine::GameObject::Create("iCloudEvents")->AddComponent<iCloudEvents>();
  std::vector<Reason> heard;
  // The handler refers to heard, which is declared first and therefore outlives the subscription.
  engine::Subscription listening =
      iCloudEvents::storageChangedExternallyEvent().Subscribe([&heard](Reason reason) { heard.push_back(reason); });
  // The names are matched with their case, so "AccountChange" is Unknown like the empty message,
  // and an unknown name still raises the event.
  for (const char* message : {"serverchange", "initialsync", "quotaviolation", "accountchange", "AccountChange", ""})
    engine::Lifecycle::SendMessage("iCloudEvents", "StorageChangedExternallyEventPasser", message);
  Engine::Step();
  EXPECT_EQ(heard, (std::vector<Reason>{Reason::NSUbiquitousKeyValueStoreServerChange,
                                        Reason::NSUbiquitousKeyValueStoreInitialSyncChange,
                                        Reason::NSUbiquitousKeyValueStoreQuotaViolationChange,
                                        Reason::NSUbiquitousKeyValueStoreAccountChange, Reason::Unknown,
                                        Reason::Unknown}));
  EXPECT_EQ(static_cast<int>(heard[3]), 3);
}

TEST_F(CloudCopyTest, TheOtherPlatformsStoreIgnoresWritesAndReadsLocally) {
  Preferences::SetInt("Lang", 4);
  // None of the four calls may change the local keys: Lang stays 4 after a write of 9 and two
  // kinds of delete, and Vol gives the caller's default instead of the 0.5 written.
  DistributedPrefs::SetInt("Lang", 9);
  DistributedPrefs::SetFloat("Vol", 0.5f);
  DistributedPrefs::DeleteKey("Lang");
  DistributedPrefs::DeleteAll();
  EXPECT_EQ(DistributedPrefs::GetInt("Lang"), 4);
  EXPECT_TRUE(DistributedPrefs::HasKey("Lang"));
  EXPECT_FALSE(DistributedPrefs::HasKey("Vol"));
  EXPECT_EQ(DistributedPrefs::GetFloat("Vol", 0.25f), 0.25f);
}

TEST_F(CloudCopyTest, StampsAreWholeSecondsOfTheLocalClock) {
  Phone phone = StartProcess();
  // Half a second past noon rounds up, so the stamp stands for 12:00:01 and converting it back
  // gives that second, not the original ticks.
  phone.clock->Set(LocalClock::TicksFromDate(2024, 5, 1, 12, 0, 0) + LocalClock::kTicksPerSecond / 2);
  DistributedPrefs::SetString("Main", "{}");
  const int64_t expected = (LocalClock::TicksFromDate(2024, 5, 1, 12) - LocalClock::kTicksAt1970) /
                               LocalClock::kTicksPerSecond + 1;  // halves round up
  EXPECT_EQ(Preferences::GetString("PREFS_DATE"), std::to_string(expected));
  EXPECT_EQ(DistributedPrefs::ToDateTimeFromEpoch(expected), LocalClock::TicksFromDate(2024, 5, 1, 12, 0, 1));
  // Stamps past the representable dates are held at their ends.
  EXPECT_LE(DistributedPrefs::ToDateTimeFromEpoch(INT64_MAX), LocalClock::kMaxTicks);
  // Turning seconds into ticks multiplies them, which would overflow for these inputs, so the
  // range is limited first. The upper end may fall short of kMaxTicks by less than a second.
  EXPECT_GT(DistributedPrefs::ToDateTimeFromEpoch(INT64_MAX), LocalClock::kMaxTicks - LocalClock::kTicksPerSecond);
  EXPECT_EQ(DistributedPrefs::ToDateTimeFromEpoch(INT64_MIN), 0);
}

}  // namespace
