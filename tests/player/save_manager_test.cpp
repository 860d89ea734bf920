/*
 * Checks when SaveManager writes, what it writes and what it keeps when a save is damaged or
 * replaced. Setting a section marks the store as pending and starts a two-second countdown; the
 * write then puts one container under "Main" in Preferences and offers the same text to the cloud
 * service. The tests count those offers to count writes, and step the engine frame by frame so
 * that the moment of a write is exact. Preferences::ReloadForTests drops what is only in memory,
 * so reads after it show what reached the disk. Replaced or damaged saves move through a fixed
 * number of backup slots.
 */
#include "player/save_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/preferences.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "engine/world/transform.h"
#include "engine/world/time.h"
#include "player/save_test_support.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;
using engine::LogCapture;
using engine::LogLevel;
using engine::Preferences;

// The tests turn seconds into frames with this, so it has to match the time one Engine::Step
// advances: 120 frames are the 2 s of the countdown.
constexpr int kFramesPerSecond = 60;

class SaveManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Recorded offers start at zero for each test, and the recorder is in place before the store
    // is first asked for.
    cloud = std::make_unique<RecordingCloudService>();
  }
  void TearDown() override {
    cloud.reset();
    EngineTest::TearDown();
  }

  // Steps until the store has made `count` writes in all, at most `limit` frames.
  void RunUntilWrites(size_t count, int limit = 10 * kFramesPerSecond) {
    // Counts all writes since the recorder was made, not new ones. Reaching the limit ends the
    // loop without a failure, so callers check the number of offers afterwards.
    for (int i = 0; i < limit && cloud->offers.size() < count; ++i) Engine::Step();
  }
  static void LoadScene(const std::string& name) {
    // The scene has no content, since only its name matters to the tests.
    engine::SceneManager::RegisterScene(name, [] {});
    engine::SceneManager::LoadScene(name);
    Engine::Step();
  }

  std::unique_ptr<RecordingCloudService> cloud;
};

TEST_F(SaveManagerTest, ChangesWithinTwoSecondsOfTheFirstGoOutInOneWrite) {
  SaveManager& store = SaveManager::Instance();
  store.SetString("player", "1;500");
  Engine::Run(90);  // 1.5 s
  // A later change joins the pending write and does not restart the countdown, so a steady flow of
  // changes cannot put the write off.
  store.SetString("RM", "career");
  Engine::Run(24);  // 1.9 s
  store.SetString("Tut", "7");
  // 90 + 24 + 5 = 119 frames, one short of 2 s. The single step after the check is frame 120.
  Engine::Run(5);
  EXPECT_TRUE(cloud->offers.empty()) << "not before 2 s";
  Engine::Step();
  ASSERT_EQ(cloud->offers.size(), 1u);
  EXPECT_NEAR(cloud->offers[0].time, 2.0, 1e-6);
  EXPECT_EQ(cloud->offers[0].text, Container({{"player", "1;500"}, {"RM", "career"}, {"Tut", "7"}, {"version", "1"}}));
  EXPECT_EQ(Preferences::GetString("Main"), cloud->offers[0].text);
  EXPECT_FALSE(store.IsSaving());

  // Ends at frame 720, which is 12 s. The change after it is therefore written at 14 s, and 14 -
  // 12 gives the 2 s checked below.
  Engine::Run(10 * kFramesPerSecond);
  EXPECT_EQ(cloud->offers.size(), 1u) << "nothing changed since";
  store.SetString("Tut", "8");
  RunUntilWrites(2);
  ASSERT_EQ(cloud->offers.size(), 2u);
  EXPECT_NEAR(cloud->offers[1].time - 12.0, 2.0, 1e-6) << "the next change starts a new window";
}

// One change of several owners: one that asks for its write at once (as the
// career's race count and the fuel do) and one that waits. Under a booking
// nothing reaches the disk before its end, and its end writes both in one
// transaction; without one, the first write would leave the second behind.
TEST_F(SaveManagerTest, ABookingReachesTheDiskInOneWriteAtItsEnd) {
  SaveManager& store = SaveManager::Instance();
  int commits = 0;
  // The probe is also called before the commit, with false, so only the calls with true are
  // counted as transactions.
  Preferences::SetSaveProbeForTests([&commits](int, bool committed) { commits += committed ? 1 : 0; });
  auto change = [&store] {
    store.SetString("totalraces", "8");
    // Outside a booking, this call and the Preferences::Save below would each reach the disk on
    // their own, with the player section still waiting.
    store.SaveNow();
    Preferences::SetInt("NEW_LOCAL_FUEL_VAL", 4);
    Preferences::Save();
    store.SetString("player", "1;700");
  };
  {
    SaveManager::Booking booking;
    {
      // Bookings nest, and the end of an inner one must not write.
      SaveManager::Booking inner;
      change();
    }
    EXPECT_EQ(commits, 0) << "nothing before the outermost end";
    EXPECT_TRUE(cloud->offers.empty());
  }
  EXPECT_EQ(commits, 1);
  ASSERT_EQ(cloud->offers.size(), 1u);
  EXPECT_FALSE(store.IsSaving()) << "no second write follows";
  // Reads from the disk again, so the values below prove that both the sections and the fuel were
  // in the one commit.
  Preferences::ReloadForTests();
  EXPECT_EQ(Preferences::GetString("Main"), Container({{"totalraces", "8"}, {"player", "1;700"}, {"version", "1"}}));
  EXPECT_EQ(Preferences::GetInt("NEW_LOCAL_FUEL_VAL"), 4);

  // A booking that changes nothing writes nothing.
  { SaveManager::Booking idle; }
  // The idle booking above had nothing to write, so both counts stay at one.
  EXPECT_EQ(commits, 1);
  EXPECT_EQ(cloud->offers.size(), 1u);
}

TEST_F(SaveManagerTest, TimeWhileSavesAreSuppressedDoesNotCount) {
  SaveManager& store = SaveManager::Instance();
  store.SetString("player", "1");
  Engine::Run(kFramesPerSecond);  // 1 s counted
  store.SetSuppressSaves(true);
  // A change made while saves are suppressed is accepted and goes out with the one already
  // waiting.
  store.SetString("RM", "during loading");
  Engine::Run(5 * kFramesPerSecond);
  EXPECT_TRUE(cloud->offers.empty());
  EXPECT_TRUE(store.IsSaving()) << "held, not dropped";
  store.SetSuppressSaves(false);
  // One second was counted before the suppression, so 60 more frames are needed. This runs 59 of
  // them, and the step below is the last.
  Engine::Run(kFramesPerSecond - 1);
  EXPECT_TRUE(cloud->offers.empty());
  Engine::Step();
  ASSERT_EQ(cloud->offers.size(), 1u);
  // 1 s counted, 5 s held and 1 s counted make 7 s on the clock.
  EXPECT_NEAR(cloud->offers[0].time, 7.0, 1e-6);
  EXPECT_EQ(cloud->offers[0].text, Container({{"player", "1"}, {"RM", "during loading"}, {"version", "1"}}));
}

TEST_F(SaveManagerTest, APausedRaceHoldsTheCountdown) {
  SaveManager& store = SaveManager::Instance();
  store.SetString("player", "1");
  // With a time scale of 0 the frames go on but game time stands still, so 600 of them bring the
  // write no closer.
  engine::Time::SetTimeScale(0);
  Engine::Run(10 * kFramesPerSecond);
  EXPECT_TRUE(cloud->offers.empty());
  engine::Time::SetTimeScale(1);
  RunUntilWrites(1);
  ASSERT_EQ(cloud->offers.size(), 1u);
  EXPECT_NEAR(cloud->offers[0].time, 2.0, 1e-5) << "scaled time";
}

// Each application event with or without a pending write, in the menu and in
// the start-up loader. "Flushed" means what was set in the preferences store
// reached the disk.
TEST_F(SaveManagerTest, ApplicationEventsWriteAPendingChangeAtOnce) {
  enum class Event { Pause, Resume, FocusLost, FocusGained, Quit };
  struct Case {
    const char* what;
    Event event;
    const char* scene;
    bool pending;
    bool writes;
    bool flushed;
  };
  // A pause with nothing pending writes no container but still flushes the preferences, while
  // losing focus with nothing pending does neither. In the loader a pause holds everything back,
  // yet losing focus there writes as usual.
  const Case cases[] = {
      {"pause in the menu", Event::Pause, "Menu", true, true, true},
      {"pause with nothing pending", Event::Pause, "Menu", false, false, true},
      {"pause during the loader", Event::Pause, "Loader", true, false, false},
      {"resume", Event::Resume, "Menu", true, false, false},
      {"focus lost", Event::FocusLost, "Menu", true, true, true},
      {"focus lost during the loader", Event::FocusLost, "Loader", true, true, true},
      {"focus lost with nothing pending", Event::FocusLost, "Menu", false, false, false},
      {"focus gained", Event::FocusGained, "Menu", true, false, false},
      {"quit", Event::Quit, "Menu", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own engine and recorder. The preferences outlive a reset, so they are
    // also emptied on disk, or the "probe" of one case would be found by the next.
    Engine::Reset();
    RecordingCloudService recorder;
    Preferences::DeleteAll();
    Preferences::Save();
    LoadScene(c.scene);
    SaveManager& store = SaveManager::Instance();
    // Resuming and gaining focus follow the opposite event.
    if (c.event == Event::Resume) engine::Lifecycle::QueuePause(true);
    if (c.event == Event::FocusGained) engine::Lifecycle::QueueFocus(false);
    Engine::Step();
    if (c.pending) store.SetString("player", c.what);
    // Half a second, well inside the countdown, so a write seen afterwards comes from the event
    // and not from the time running out.
    Engine::Run(30);
    // Set in memory only: it survives the reload below just when the event flushed the store.
    Preferences::SetString("probe", c.what);
    switch (c.event) {
      case Event::Pause: engine::Lifecycle::QueuePause(true); break;
      case Event::Resume: engine::Lifecycle::QueuePause(false); break;
      case Event::FocusLost: engine::Lifecycle::QueueFocus(false); break;
      case Event::FocusGained: engine::Lifecycle::QueueFocus(true); break;
      case Event::Quit: break;
    }
    if (c.event == Event::Quit)
      Engine::Quit();
    else
      Engine::Step();
    EXPECT_EQ(recorder.offers.size(), c.writes ? 1u : 0u);
    if (c.event != Event::Quit) {
      Preferences::ReloadForTests();
      EXPECT_EQ(Preferences::HasKey("probe"), c.flushed);
    }
    if (c.writes && c.event != Event::Quit) {
      EXPECT_FALSE(store.IsSaving());
      // 3 s is longer than what was left of the countdown, so a leftover timer would show as a
      // second offer.
      Engine::Run(3 * kFramesPerSecond);
      EXPECT_EQ(recorder.offers.size(), 1u) << "no second write at the end of the countdown";
    }
  }
}

TEST_F(SaveManagerTest, QuitWritesThePendingChangeForTheNextRun) {
  SaveManager::Instance().SetString("player", "at quit");
  // Ending the run writes the pending change without waiting for the countdown. The recorder and
  // the store that follow belong to the next run.
  Engine::Reset();
  RecordingCloudService recorder;
  EXPECT_EQ(SaveManager::Instance().GetString("player"), "at quit");
}

TEST_F(SaveManagerTest, UnforcedSavesWriteOnlyOnceSomethingWasSet) {
  SaveManager& store = SaveManager::Instance();
  store.Save(false);
  EXPECT_TRUE(cloud->offers.empty());
  EXPECT_FALSE(Preferences::HasKey("Main"));
  // A forced save writes even with no section set, and the container then holds only the version.
  store.Save(true);
  ASSERT_EQ(cloud->offers.size(), 1u);
  EXPECT_EQ(cloud->offers[0].text, "{\"version\":\"1\"}");
  EXPECT_EQ(store.GetString("never set"), std::nullopt);
}

TEST_F(SaveManagerTest, ALoadedSaveKeepsUnknownSectionsAndOrderAndGetsVersionOne) {
  // Has to come before the first Instance call of the test, because the store reads "Main" when it
  // is created.
  Preferences::SetString("Main", R"({"version":"7","Promos":"a","player":"p","RM":null,"FutureThing":"f"})");
  SaveManager& store = SaveManager::Instance();
  EXPECT_EQ(store.GetString("player"), "p");
  // A null section reads like an absent one, but the write below still carries it as null.
  EXPECT_EQ(store.GetString("RM"), std::nullopt);
  store.SetString("player", "q");
  RunUntilWrites(1);
  ASSERT_EQ(cloud->offers.size(), 1u);
  // The version goes from 7 to 1 in its old place at the front, where a fresh save would have it
  // at the end. The sections the test did not touch come out unchanged.
  EXPECT_EQ(cloud->offers[0].text, R"({"version":"1","Promos":"a","player":"q","RM":null,"FutureThing":"f"})");
}

TEST_F(SaveManagerTest, ForceDelayedSaveWritesAtTheNextTurnEvenWhileSuppressed) {
  SaveManager& store = SaveManager::Instance();
  store.SetSuppressSaves(true);
  // Only asks for the save. The write happens in the next step and passes over the suppression,
  // which holds back the ordinary countdown.
  store.ForceDelayedSave();
  EXPECT_TRUE(SaveManager::isForcedDelayedSave());
  EXPECT_TRUE(cloud->offers.empty()) << "not inside the call";
  Engine::Step();
  EXPECT_EQ(cloud->offers.size(), 1u);
}

TEST_F(SaveManagerTest, ForceLoadFromStringReplacesEverySectionAndKeepsTheOldSave) {
  SaveManager& store = SaveManager::Instance();
  store.SetString("player", "old");
  store.SetString("RM", "old career");
  store.Save(false);
  const std::string oldSave = Preferences::GetString("Main");

  // An empty text is ignored without an error or a write.
  store.ForceLoadFromString("");
  EXPECT_EQ(store.GetString("player"), "old");
  EXPECT_EQ(cloud->offers.size(), 1u);

  LogCapture capture;
  // A section must be a text, so the number makes the whole text unusable, and the current
  // sections stay.
  store.ForceLoadFromString(R"({"player":5})");
  EXPECT_EQ(store.GetString("player"), "old") << "a text that is not a save changes nothing";
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
  EXPECT_EQ(cloud->offers.size(), 1u);

  store.ForceLoadFromString(R"({"player":"new","Tut":"3"})");
  EXPECT_EQ(store.GetString("player"), "new");
  EXPECT_EQ(store.GetString("RM"), std::nullopt) << "sections absent from the new save are gone";
  ASSERT_EQ(cloud->offers.size(), 2u) << "written at once";
  EXPECT_EQ(cloud->offers[1].text, R"({"player":"new","Tut":"3","version":"1"})");
  EXPECT_EQ(Preferences::GetString("MainBackup"), oldSave);

  // A conflicting save as the other platform's message carries it.
  store.ForceLoadFromString(R"({"Main":{"playerlevel":"9","totalraces":"40"}})");
  EXPECT_EQ(store.GetString("totalraces"), "40");
  EXPECT_EQ(store.GetString("player"), std::nullopt);
  // The backup is the text written by the load before this one, so each replacement keeps its
  // direct predecessor.
  EXPECT_EQ(Preferences::GetString("MainBackup"), cloud->offers[1].text);
}

// A damaged "Main" must not be overwritten before it is kept elsewhere.
TEST_F(SaveManagerTest, ADamagedSaveIsKeptAsABackupAndTheGameStartsFresh) {
  std::string deep;
  // 100000 objects opened and not closed, to show that depth alone cannot bring the loader down.
  for (int i = 0; i < 100000; ++i) deep += "{\"a\":";
  const std::string cases[] = {
      "player=1;RM=2",
      R"(["player","1"])",
      R"({"player":"1","playerlevel":12})",
      R"({"RM":{"tier":"2"}})",
      R"({"player":"cut short)",
      deep,
      "{\"playername\":\"caf\xC3\"}",
  };
  for (const std::string& damaged : cases) {
    SCOPED_TRACE(damaged.substr(0, 40));
    Engine::Reset();
    RecordingCloudService recorder;
    // The damaged text is put on disk while no store exists yet, so the Instance call below meets
    // it as a restarted game would.
    Preferences::SetString("Main", damaged);
    Preferences::Save();
    Preferences::ReloadForTests();

    LogCapture capture;
    SaveManager& store = SaveManager::Instance();
    EXPECT_TRUE(store.Sections().empty());
    ASSERT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "kept it under \"MainBackup\""));

    store.SetString("player", "fresh");
    // The backup goes to the disk together with the first new "Main", so there is no moment when
    // the damaged text is gone from both keys.
    RunUntilWrites(1);
    Preferences::ReloadForTests();
    EXPECT_EQ(Preferences::GetString("Main"), Container({{"player", "fresh"}, {"version", "1"}}));
    // Compares with == inside EXPECT_TRUE, so a failure does not print a text of half a million
    // characters.
    EXPECT_TRUE(Preferences::GetString("MainBackup") == damaged) << "on disk with the first write";
  }
}

// A restart finds the stored text under "Main"; returns the store.
SaveManager& RestartWith(const std::string& main, std::unique_ptr<RecordingCloudService>& cloud) {
  // Nothing may be pending in the old store when this is called. Engine::Reset writes a pending
  // change and would replace the text just stored, which is why the callers save before they
  // restart again.
  Preferences::SetString("Main", main);
  Preferences::Save();
  Engine::Reset();
  cloud = std::make_unique<RecordingCloudService>();
  return SaveManager::Instance();
}

// Damage after damage, and a fresh save replaced in turn: the first damaged
// text is not overwritten by the second, the backups stay within their
// slots, and the record they were made from is never pushed out.
TEST_F(SaveManagerTest, BackupsKeepEveryDamageInTurnAndNeverLoseTheSoundSave) {
  const std::string record = Container({{"player", "record"}, {"totalraces", "40"}, {"version", "1"}});
  SaveManager& first = RestartWith(record, cloud);
  {
    LogCapture capture;
    // Replacing the save moves the record with its 40 races into the first backup slot.
    first.ForceLoadFromString(Container({{"player", "conflict"}, {"totalraces", "2"}}));
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "kept it under \"MainBackup\""));
  }
  EXPECT_EQ(Preferences::GetString("MainBackup"), record);

  // Seven damages are more than there are slots, so the pushing out of old backups is tested as
  // well.
  for (int damage = 1; damage <= 7; ++damage) {
    SCOPED_TRACE(damage);
    LogCapture capture;
    SaveManager& store = RestartWith("damaged " + std::to_string(damage), cloud);
    ASSERT_EQ(capture.Count(LogLevel::Error), 1u);
    // Each damage takes the first slot and moves the others down one, so the record is in slot 2
    // after the first and in slot 5 after the fourth. From then on it stays in the last slot, and
    // the oldest damaged text is dropped in its place.
    const int recordSlot = std::min(damage + 1, SaveManager::kBackupSlots);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "the sound save to recover (40 races) stays under \"" +
                                                      SaveManager::BackupKey(recordSlot) + "\""));
    store.SetString("player", "fresh " + std::to_string(damage));
    // Writes at once, which also brings the moved backups to the disk before the reload.
    store.Save(false);
    Preferences::ReloadForTests();
    EXPECT_EQ(Preferences::GetString("MainBackup"), "damaged " + std::to_string(damage));
    if (damage >= 2) {
      EXPECT_EQ(Preferences::GetString("MainBackup-2"), "damaged " + std::to_string(damage - 1));
    }
    EXPECT_EQ(Preferences::GetString(SaveManager::BackupKey(recordSlot)), record);
    EXPECT_FALSE(Preferences::HasKey("MainBackup-6"));
  }
  // The fresh save made after the damage goes to the backups in turn; the
  // record stays.
  SaveManager::Instance().ForceLoadFromString(Container({{"player", "from elsewhere"}}));
  EXPECT_EQ(Preferences::GetString("MainBackup-5"), record);
  EXPECT_EQ(Preferences::GetString("MainBackup"), Container({{"player", "fresh 7"}, {"version", "1"}}));
}

// A save cut short that still holds the player's record before the cut, then
// damage after damage: the cut text holds more than any later one, and is
// never the backup pushed out.
TEST_F(SaveManagerTest, ACutSaveHoldingTheRecordStaysInTheBackupsThroughLaterDamage) {
  const std::string whole = Container({{"player", "record"}, {"totalraces", "40"}, {"RM", "career"}, {"version", "1"}});
  // Taking off 8 bytes ends the text inside the key "version". The three sections before it stand
  // whole, among them the 40 races that make this text worth keeping.
  const std::string cut = whole.substr(0, whole.size() - 8);
  RestartWith(cut, cloud);
  ASSERT_EQ(SaveManager::Instance().GetString("totalraces"), "40") << "read before the cut";
  for (int damage = 1; damage <= 7; ++damage) {
    SCOPED_TRACE(damage);
    LogCapture capture;
    SaveManager& store = RestartWith("damaged " + std::to_string(damage), cloud);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "the cut save to recover (40 races) stays under"));
    store.SetString("player", "fresh " + std::to_string(damage));
    store.Save(false);
    Preferences::ReloadForTests();
    // Looks through all the slots, because the promise is that the cut save survives and not that
    // it has a certain place.
    bool kept = false;
    for (int slot = 1; slot <= SaveManager::kBackupSlots; ++slot)
      kept = kept || Preferences::GetString(SaveManager::BackupKey(slot)) == cut;
    EXPECT_TRUE(kept) << "the cut save is still a backup";
    EXPECT_EQ(Preferences::GetString("MainBackup"), "damaged " + std::to_string(damage)) << "the newest first";
    EXPECT_FALSE(Preferences::HasKey("MainBackup-6"));
  }
}

// A save cut short loses only what the cut took: the sections standing whole
// before it load, and the whole cut text is the backup.
TEST_F(SaveManagerTest, ASaveCutShortLoadsTheSectionsBeforeTheCut) {
  const std::string whole = Container({{"player", "1;500"}, {"RM", "career"}, {"Tut", "3"}, {"version", "1"}});
  struct Case {
    const char* name;
    size_t cut;  // bytes taken off the end
    std::vector<std::string> loaded;
  };
  // The cuts are counted from the end. For "inside a value" the sum leaves the text up to the "ca"
  // of "career", so RM is lost and player is the last whole section. The last case keeps three
  // bytes, which hold no section at all.
  const Case cases[] = {
      {"by one byte", 1, {"player", "RM", "Tut", "version"}},
      {"inside the last value", 5, {"player", "RM", "Tut"}},
      {"inside a value", whole.size() - whole.find("career") - 2, {"player"}},
      {"inside the first key", whole.size() - 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string cut = whole.substr(0, whole.size() - c.cut);
    // The reset comes first because it may still write, and the deletion then clears the backups
    // of the case before.
    Engine::Reset();
    Preferences::DeleteAll();
    LogCapture capture;
    SaveManager& store = RestartWith(cut, cloud);
    std::vector<std::string> keys;
    for (const auto& [key, value] : store.Sections()) keys.push_back(key);
    EXPECT_EQ(keys, c.loaded);
    // One error is logged for each cut, whether four sections could be read or none.
    ASSERT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "is cut short"));
    if (!c.loaded.empty()) {
      EXPECT_EQ(store.GetString("player"), "1;500");
    }
    // A change is needed, as an unforced save without one writes nothing. The new "Main" is whole
    // again while the backup keeps the cut text byte for byte.
    store.SetString("Tut", "4");
    store.Save(false);
    Preferences::ReloadForTests();
    EXPECT_EQ(Preferences::GetString("MainBackup"), cut);
    EXPECT_TRUE(SaveContainer::IsValid(Preferences::GetString("Main")));
  }
}

TEST_F(SaveManagerTest, ASectionItsOwnerCannotReadIsSkippedAndTheOthersLoad) {
  Preferences::SetString("Main", R"({"player":"1;500","ProfileData":"garbled","Tut":"","RM":null})");
  const SaveManager& store = SaveManager::Instance();
  // Stands in for an owner's reader and returns whether it could use the text. It would accept an
  // empty text too, so the false for "Tut" below has to come from ReadSection itself.
  auto number = [](const std::string& text) { return text.find_first_not_of("0123456789;") == std::string::npos; };
  LogCapture capture;
  EXPECT_TRUE(store.ReadSection("player", number));
  EXPECT_FALSE(store.ReadSection("ProfileData", number));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "section \"ProfileData\" could not be read"));
  // Counts entries of every level, so the readable section before it must have logged nothing.
  EXPECT_EQ(capture.Entries().size(), 1u);
  EXPECT_FALSE(store.ReadSection("Tut", number)) << "empty is no saved state, not an error";
  EXPECT_FALSE(store.ReadSection("RM", number));
  EXPECT_FALSE(store.ReadSection("absent", number));
  // Empty, null and absent sections are the normal state of a new player and add no log entry.
  EXPECT_EQ(capture.Entries().size(), 1u);
}

TEST_F(SaveManagerTest, TheStoreLivesUnderTheAnchorWithItsUpdateOffUntilAChange) {
  SaveManager& store = SaveManager::Instance();
  EXPECT_EQ(store.gameObject().name, "SaveManager");
  EXPECT_EQ(store.transform().parent()->gameObject().name, "PersistentAnchor");
  // The store's update runs only while something is pending: the first change switches it on, and
  // the write switches it off again.
  EXPECT_FALSE(store.enabled());
  store.SetString("player", "1");
  EXPECT_TRUE(store.enabled());
  EXPECT_TRUE(store.IsSaving());
  RunUntilWrites(1);
  EXPECT_FALSE(store.enabled());
  // The write does not replace the store, so references to it stay good.
  EXPECT_EQ(&SaveManager::Instance(), &store);
}

}  // namespace
