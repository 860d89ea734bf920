/*
 * Checks a typed key-value store kept in an SQLite file: what it reads back, what reaches the disk
 * and when, and what it does with a file that is damaged, busy or gone with its folder. Changes
 * live in memory until Save writes them in one transaction. ReloadForTests drops the memory
 * without saving, like a kill, so the next read comes from disk; Engine::Reset acts as a quit,
 * which does save. Real kills run in forked children, and plain SQLite connections play the part
 * of another game.
 */
#include "engine/assets/preferences.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/world/application_paths.h"
#include "support/damaged_store.h"
#include "support/engine_fixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Looks at the store's files from outside, so that tests can check the disk itself and not only
// what Preferences reports. The prefix match also finds journals and copies moved aside, so a
// count of one proves that there are none of either.
class PreferencesTest : public EngineTest {
 protected:
  // Files in the data folder whose names start with the store's name.
  std::vector<fs::path> StoreFiles() const {
    // The order of a directory listing is unspecified, so a caller should not rely on it when
    // there are several files.
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(dataDir->path()))
      if (entry.path().filename().string().starts_with("prefs.db")) out.push_back(entry.path());
    return out;
  }
  static std::string ReadAll(const fs::path& file) {
    // Binary mode keeps the comparison byte for byte. A file that cannot be opened reads as an
    // empty string.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

TEST_F(PreferencesTest, ValuesReadBackByTypeWithDefaults) {
  EXPECT_EQ(Preferences::GetInt("Missing", 42), 42);
  EXPECT_EQ(Preferences::GetFloat("Missing", 0.5f), 0.5f);
  EXPECT_EQ(Preferences::GetString("Missing", "en"), "en");
  Preferences::SetInt("SessionCount", -7);
  Preferences::SetFloat("OptionsMusicVol", 0.3f);
  Preferences::SetString("Lang", "pl");
  EXPECT_EQ(Preferences::GetInt("SessionCount"), -7);
  EXPECT_EQ(Preferences::GetFloat("OptionsMusicVol"), 0.3f);
  EXPECT_EQ(Preferences::GetString("Lang"), "pl");
  // Asked as another type, a value reads as the default.
  EXPECT_EQ(Preferences::GetInt("OptionsMusicVol", 1), 1);
  EXPECT_EQ(Preferences::GetString("SessionCount", "none"), "none");
  EXPECT_TRUE(Preferences::HasKey("Lang"));
  Preferences::DeleteKey("Lang");
  EXPECT_FALSE(Preferences::HasKey("Lang"));
}

TEST_F(PreferencesTest, SavedValuesSurviveARestart) {
  // Put into an SQL statement unescaped, this key would end the string early or drop the table.
  const std::string awkwardKey = "it's \"quoted\"; DROP TABLE prefs; --";
  // The two limits of the type show that nothing is narrowed or loses its sign on the way. The
  // fraction 0.1 has no exact binary form, so the equality check further down needs the very same
  // float back.
  Preferences::SetInt("Big", INT32_MAX);
  Preferences::SetInt("Small", INT32_MIN);
  Preferences::SetFloat("Fraction", 0.1f);
  Preferences::SetString(awkwardKey, "zażółć\nline two");
  Preferences::SetString("Main", std::string(100000, 'x'));
  Preferences::Save();
  EXPECT_EQ(StoreFiles().size(), 1u) << "one file, no journal left behind";

  Preferences::ReloadForTests();
  EXPECT_EQ(Preferences::GetInt("Big"), INT32_MAX);
  EXPECT_EQ(Preferences::GetInt("Small"), INT32_MIN);
  EXPECT_EQ(Preferences::GetFloat("Fraction"), 0.1f);
  EXPECT_EQ(Preferences::GetString(awkwardKey), "zażółć\nline two");
  EXPECT_EQ(Preferences::GetString("Main").size(), 100000u);
}

TEST_F(PreferencesTest, AKillRightAfterSaveLosesOnlyWhatCameAfterIt) {
  Preferences::SetInt("Saved", 1);
  Preferences::SetInt("Overwritten", 1);
  Preferences::Save();
  // Both of these changes exist only in memory when the reload drops it, so one key falls back to
  // 1 and the other disappears.
  Preferences::SetInt("Overwritten", 2);
  Preferences::SetInt("Unsaved", 3);
  Preferences::ReloadForTests();  // no quit handler runs
  EXPECT_EQ(Preferences::GetInt("Saved"), 1);
  EXPECT_EQ(Preferences::GetInt("Overwritten"), 1);
  EXPECT_FALSE(Preferences::HasKey("Unsaved"));
}

// A real process that saves and is then killed, without any quit handler.
TEST_F(PreferencesTest, AValueSavedByAKilledProcessIsThereForTheNextOne) {
  // EXPECT_EXIT forks, and SQLite does not allow a connection to be carried across a fork. It also
  // leaves this process with nothing loaded, so its read at the end opens the file as the child
  // left it.
  Preferences::ReloadForTests();  // no open store handed over to the child
  EXPECT_EXIT(
      {
        Preferences::SetInt("NEW_LOCAL_FUEL_VAL", 12);
        Preferences::Save();
        Preferences::SetInt("NEW_LOCAL_FUEL_VAL", 13);
        std::_Exit(9);
      },
      ::testing::ExitedWithCode(9), "");
  // The 13 was set after the child's Save, so it died with the child.
  EXPECT_EQ(Preferences::GetInt("NEW_LOCAL_FUEL_VAL"), 12);
}

// A real process killed by the system at a point inside Save: either the
// whole save is on disk or none of it, never a part.
TEST_F(PreferencesTest, AProcessKilledInsideSaveLeavesOneWholeSave) {
  // One point inside Save at which the child dies. The probe is called with the rows written so
  // far and whether the commit is done; the kill comes when both match.
  struct KillCase {
    const char* where;
    int rowsWritten;
    bool committed;
    int expected;  // the value every key holds afterwards
  };
  // Save has three rows to write, so 1 falls in the middle of the transaction and 3 at its end.
  // With all three written but not committed the old value 1 must still stand; once committed, the
  // new value 2 must.
  const KillCase cases[] = {
      {"after the first row", 1, false, 1},
      {"after the last row, before the commit", 3, false, 1},
      {"right after the commit", 3, true, 2},
  };
  for (const KillCase& c : cases) {
    SCOPED_TRACE(c.where);
    // Every round saves the value 1 for all three keys first, so no case depends on what the one
    // before it left on disk.
    Preferences::SetInt("A", 1);
    Preferences::SetInt("B", 1);
    Preferences::SetInt("C", 1);
    Preferences::Save();
    Preferences::ReloadForTests();  // no open store handed over to the child
    // The probe is set inside the child, so the saves of this process never meet it. If it does
    // not fire, the child exits normally, which fails the expectation of a kill.
    EXPECT_EXIT(
        {
          Preferences::SetSaveProbeForTests([c](int rows, bool committed) {
            if (rows == c.rowsWritten && committed == c.committed) std::raise(SIGKILL);
          });
          Preferences::SetInt("A", 2);
          Preferences::SetInt("B", 2);
          Preferences::SetInt("C", 2);
          Preferences::Save();
          std::_Exit(0);  // the probe never fired
        },
        ::testing::KilledBySignal(SIGKILL), "");
    // Makes the reads below come from the file the killed child left. If part of an unfinished
    // transaction reached it, SQLite undoes that part when the file is next read.
    Preferences::ReloadForTests();
    EXPECT_EQ(Preferences::GetInt("A"), c.expected);
    EXPECT_EQ(Preferences::GetInt("B"), c.expected);
    EXPECT_EQ(Preferences::GetInt("C"), c.expected);
    Preferences::SetSaveProbeForTests(nullptr);
  }
}

// Stores that read in full but refuse every write: left in place, every later
// run would lose its changes.
TEST_F(PreferencesTest, AStoreThatRefusesWritesIsMovedAsideWithItsValues) {
  for (DamagedStore kind : {DamagedStore::IndexByte, DamagedStore::WriteVersion, DamagedStore::NoPrimaryKey}) {
    SCOPED_TRACE(DamagedStoreName(kind));
    Preferences::ReloadForTests();
    // This also clears the copy moved aside in the round before, so each round can expect the
    // number 1 again.
    for (const auto& file : StoreFiles()) fs::remove_all(file);
    std::string error;
    ASSERT_TRUE(WriteDamagedStore(kind, Preferences::StorePath(), error)) << error;
    // Read before Preferences opens the store, to compare with the moved copy later.
    const std::string original = ReadAll(Preferences::StorePath());
    // For the kind without a primary key only "count" is checked after the move, not the other old
    // values.
    const bool fullStore = kind != DamagedStore::NoPrimaryKey;

    LogCapture capture;
    EXPECT_EQ(Preferences::GetInt("count"), 41);
    // Nothing is wrong as far as reading goes; the damage shows only when Save tries to write.
    EXPECT_EQ(capture.Entries().size(), 0u) << "the store reads as it is";
    Preferences::SetInt("count", 42);
    Preferences::SetString("new", "value");
    Preferences::Save();
    // The refusal and the new file name have to come in one entry, which the next two checks both
    // search.
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "refuses writes"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "prefs.db.corrupt-1"));
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing the bytes of both files.
    EXPECT_TRUE(ReadAll(fs::path(dataDir->path()) / "prefs.db.corrupt-1") == original) << "kept as it was";

    Preferences::ReloadForTests();
    EXPECT_EQ(Preferences::GetInt("count"), 42);
    EXPECT_EQ(Preferences::GetString("new"), "value");
    if (fullStore) {
      // These keys were not touched in this run, so the new store has to receive all the values
      // that were read and not only the changed ones.
      EXPECT_EQ(Preferences::GetString("keep"), "old");
      EXPECT_EQ(Preferences::GetFloat("f"), 0.5f);
      EXPECT_EQ(Preferences::GetString("DTS"), "638000000000000000");
    }
    // The new store takes writes like any other.
    capture.Clear();
    Preferences::SetInt("count", 43);
    Preferences::Save();
    Preferences::ReloadForTests();
    EXPECT_EQ(Preferences::GetInt("count"), 43);
    EXPECT_EQ(capture.Entries().size(), 0u);
  }
}

// Another process holding the file is no damage: the store waits for it a
// while, and when it is still held keeps the changes for the next save.
TEST_F(PreferencesTest, AStoreBusyInAnotherConnectionKeepsItsFileAndChanges) {
  Preferences::SetInt("SessionCount", 1);
  Preferences::Save();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(Preferences::StorePath().c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once, while a plain BEGIN would wait for its first
  // write and leave the file free for Save.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  LogCapture capture;
  Preferences::SetInt("SessionCount", 2);
  Preferences::Save();
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "the changes stay for the next save"));
  EXPECT_FALSE(capture.Contains("refuses writes"));
  EXPECT_EQ(StoreFiles().size(), 1u) << "nothing moved aside";

  // The lock has to go before the next Save, which would otherwise find the store busy again.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // Nothing is set between the two saves, so a 2 on disk proves that the failed one did not count
  // its changes as written.
  Preferences::Save();
  Preferences::ReloadForTests();
  EXPECT_EQ(Preferences::GetInt("SessionCount"), 2);
}

// Saves asked for under a hold wait for the last release, which writes them
// all in one transaction; a quit does not wait for a hold.
TEST_F(PreferencesTest, HeldSavesGoInOneTransactionWhenTheLastHoldIsReleased) {
  int commits = 0;
  // The probe is also called for rows not yet committed, so only calls with the flag set count as
  // transactions.
  Preferences::SetSaveProbeForTests([&commits](int, bool committed) { commits += committed ? 1 : 0; });
  // Holds nest: after two of them, one release still leaves the saves held.
  Preferences::HoldSaves();
  Preferences::HoldSaves();
  Preferences::SetInt("NEW_LOCAL_FUEL_VAL", 3);
  Preferences::Save();
  Preferences::SetString("Main", "booked");
  Preferences::Save();
  Preferences::ReleaseSaves();
  EXPECT_EQ(commits, 0) << "an inner release saves nothing";
  Preferences::ReloadForTests();
  EXPECT_FALSE(Preferences::HasKey("NEW_LOCAL_FUEL_VAL")) << "a kill under the hold finds nothing of it";

  // The reload dropped the remaining hold as well. If it were still there, the single release
  // below would be an inner one and commit nothing.
  Preferences::HoldSaves();
  Preferences::SetInt("NEW_LOCAL_FUEL_VAL", 3);
  Preferences::Save();
  Preferences::SetString("Main", "booked");
  Preferences::ReleaseSaves();
  // The release writes the values as they are at that moment, so the string set after Save goes
  // into the same single transaction.
  EXPECT_EQ(commits, 1) << "nothing was asked after the last Save, which the release makes";
  Preferences::ReleaseSaves();  // one release too many does nothing
  Preferences::ReloadForTests();
  EXPECT_EQ(Preferences::GetInt("NEW_LOCAL_FUEL_VAL"), 3);
  EXPECT_EQ(Preferences::GetString("Main"), "booked") << "a change after the Save asked for goes with it";

  // No Save is asked for and the hold is still open, so only the quit inside Reset can have
  // written the 4.
  Preferences::HoldSaves();
  Preferences::SetInt("NEW_LOCAL_FUEL_VAL", 4);
  Engine::Reset();
  EXPECT_EQ(Preferences::GetInt("NEW_LOCAL_FUEL_VAL"), 4);
}

TEST_F(PreferencesTest, QuitSaves) {
  Preferences::SetString("PREFS_DATE", "1700000000");
  // Reset saves as a quit does and forgets the values in memory, so the read below comes from
  // disk.
  Engine::Reset();
  EXPECT_EQ(Preferences::GetString("PREFS_DATE"), "1700000000");
}

// The data folder renamed or deleted under a running game and made anew, a
// second game then starting in it: the first game's next save once took the
// second game's store for damaged, moved it aside and wrote its own values
// there. The first game has lost its folder; the new folder is not its own.
TEST_F(PreferencesTest, AGameWhoseDataFolderWasMadeAnewWritesNothingThere) {
  const fs::path folder = dataDir->path();
  const fs::path elsewhere = folder.string() + "-moved";
  // After a rename the old store still exists under another path. After a deletion no path leads
  // to it, though an open handle would still work.
  struct Case {
    const char* what;
    bool deleted;  // else renamed
  };
  for (const Case c : {Case{"renamed", false}, Case{"deleted", true}}) {
    SCOPED_TRACE(c.what);
    Preferences::ReloadForTests();
    // In the second round the folder still holds the other game's store from the first, which has
    // to go before this game writes its own.
    for (const auto& file : StoreFiles()) fs::remove_all(file);
    Preferences::SetInt("count", 1);
    Preferences::Save();
    if (c.deleted)
      fs::remove_all(folder);
    else
      fs::rename(folder, elsewhere);
    fs::create_directory(folder);
    sqlite3* second = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "prefs.db").c_str(), &second), SQLITE_OK);
    // The table is laid out as the store expects it. Type 0 marks an int: GetInt reads this row as
    // 70 further down.
    ASSERT_EQ(sqlite3_exec(second,
                           "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
                           "INSERT INTO prefs VALUES ('count', 0, 70)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(second);
    // Taken after the connection is closed, so the bytes are final when they are compared.
    const std::string secondStore = ReadAll(folder / "prefs.db");

    LogCapture capture;
    Preferences::SetInt("count", 2);
    Preferences::Save();
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "lost its folder"));
    EXPECT_EQ(StoreFiles(), std::vector<fs::path>{folder / "prefs.db"}) << "nothing moved aside";
    EXPECT_TRUE(ReadAll(folder / "prefs.db") == secondStore) << "the other game's store as it was";
    // The failed save must not mark the change as written, or the loss would go unnoticed.
    EXPECT_TRUE(Preferences::HasUnsavedChanges());
    EXPECT_EQ(Preferences::GetInt("count"), 2) << "kept in memory";

    // Later saves say nothing more and still write nothing.
    capture.Clear();
    Preferences::SetInt("count", 3);
    Preferences::Save();
    // The lost folder is reported once, at the first save that meets it, and not again at each
    // later one.
    EXPECT_EQ(capture.Entries().size(), 0u);
    EXPECT_TRUE(ReadAll(folder / "prefs.db") == secondStore);
    if (!c.deleted) {
      // Only a reload, which acts as a new start, makes the game take up the store in the new
      // folder. Until then the 3 in memory would be read instead of 70.
      Preferences::ReloadForTests();
      EXPECT_EQ(Preferences::GetInt("count"), 70) << "the new folder's store reads as its game left it";
      // This folder lies beside the test's own and not inside it, so it is removed here, which
      // also frees its name.
      fs::remove_all(elsewhere);
    }
  }
}

TEST_F(PreferencesTest, DeletionsPersistOnlyAfterSave) {
  Preferences::SetInt("A", 1);
  Preferences::SetInt("B", 2);
  Preferences::SetInt("C", 3);
  Preferences::Save();

  Preferences::DeleteKey("A");
  Preferences::Save();
  // Memory and disk differ from here on: the key is gone for this run but still in the file, so
  // the reload brings back its 2.
  Preferences::DeleteKey("B");  // not saved
  Preferences::ReloadForTests();
  EXPECT_FALSE(Preferences::HasKey("A"));
  EXPECT_EQ(Preferences::GetInt("B"), 2);

  Preferences::DeleteAll();
  Preferences::ReloadForTests();
  EXPECT_EQ(Preferences::GetInt("C"), 3) << "DeleteAll without Save is forgotten";

  Preferences::DeleteAll();
  // The deletion and this new value go out in the same Save. It must clear the old rows without
  // losing what was set after DeleteAll.
  Preferences::SetInt("D", 4);
  Preferences::Save();
  Preferences::ReloadForTests();
  EXPECT_FALSE(Preferences::HasKey("B"));
  EXPECT_FALSE(Preferences::HasKey("C"));
  EXPECT_EQ(Preferences::GetInt("D"), 4);
}

// A file put in the store's place before it is first opened. The label also becomes part of the
// test's name, and movedAside tells whether the file counts as damage.
struct BadStore {
  const char* what;
  std::string bytes;
  bool movedAside;
};

class UnreadableStoreTest : public PreferencesTest, public ::testing::WithParamInterface<BadStore> {};

TEST_P(UnreadableStoreTest, IsMovedAsideAndTheGameStartsEmpty) {
  const BadStore& c = GetParam();
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // first read opens the store.
  std::ofstream(Preferences::StorePath(), std::ios::binary) << c.bytes;

  LogCapture capture;
  // This first read opens the store and so sets off the move. The default 5 shows that nothing was
  // taken over.
  EXPECT_EQ(Preferences::GetInt("SessionCount", 5), 5);
  EXPECT_EQ(capture.Entries().size(), c.movedAside ? 1u : 0u);

  std::vector<fs::path> aside;
  for (const auto& file : StoreFiles())
    if (file.filename().string().starts_with("prefs.db.corrupt-")) aside.push_back(file);
  ASSERT_EQ(aside.size(), c.movedAside ? 1u : 0u);
  if (c.movedAside) {
    EXPECT_EQ(aside[0].filename(), "prefs.db.corrupt-1");
    EXPECT_EQ(ReadAll(aside[0]), c.bytes) << "the old file is kept as it was";
    EXPECT_TRUE(capture.Contains(LogLevel::Error, aside[0].filename().string()));
  }

  // The new store works.
  Preferences::SetInt("SessionCount", 6);
  Preferences::Save();
  Preferences::ReloadForTests();
  EXPECT_EQ(Preferences::GetInt("SessionCount"), 6);
}

// The explicit length of 16 keeps the closing zero byte that belongs to SQLite's file signature;
// 16 and 4080 bytes then make 4096. The signature matches, and what follows is no valid header. A
// file of no length is a valid empty database to SQLite, so it stays in place.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableStoreTest,
    ::testing::Values(BadStore{"garbage", std::string(4096, '\x5a'), true},
                      BadStore{"bad header", std::string("SQLite format 3\0", 16) + std::string(4080, '\xff'), true},
                      BadStore{"empty file", "", false}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "bad header" becomes
      // "bad_header".
      std::string name = info.param.what;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

// The first number free for the store and its journals, so no earlier copy is
// ever overwritten.
TEST_F(PreferencesTest, AnUnreadableStoreGoesToTheFirstFreeNumber) {
  // What already lies in the folder, and the name the damaged store must get. An entry ending in a
  // slash is created as a folder, the others as files.
  struct AsideCase {
    const char* what;
    std::vector<const char*> existing;
    const char* expected;
  };
  // With 1 and 3 taken the answer is 2 and not 4, so the search starts from 1 and does not go by
  // the highest number. A journal alone also blocks its number, because SQLite would take it as
  // belonging to a store moved to that name.
  const AsideCase cases[] = {
      {"none yet", {}, "prefs.db.corrupt-1"},
      {"one before", {"prefs.db.corrupt-1"}, "prefs.db.corrupt-2"},
      {"a gap", {"prefs.db.corrupt-1", "prefs.db.corrupt-3"}, "prefs.db.corrupt-2"},
      {"only a journal left", {"prefs.db.corrupt-1-journal"}, "prefs.db.corrupt-2"},
      {"a folder in the way", {"prefs.db.corrupt-1/"}, "prefs.db.corrupt-2"},
  };
  const std::string bytes(4096, '\x5a');
  for (const AsideCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The copies from the round before are cleared too. One of them may be a folder, which
    // remove_all also deletes.
    for (const auto& file : StoreFiles()) fs::remove_all(file);
    for (std::string name : c.existing) {
      if (name.ends_with('/'))
        fs::create_directory(fs::path(dataDir->path()) / name.substr(0, name.size() - 1));
      else
        std::ofstream(fs::path(dataDir->path()) / name) << "earlier " << name;
    }
    std::ofstream(Preferences::StorePath(), std::ios::binary) << bytes;

    LogCapture capture;
    // Even a question about a missing key opens the store, and that is when the damaged file is
    // moved.
    EXPECT_FALSE(Preferences::HasKey("SessionCount"));
    EXPECT_EQ(capture.Entries().size(), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, c.expected));
    const fs::path aside = fs::path(dataDir->path()) / c.expected;
    EXPECT_EQ(ReadAll(aside), bytes);
    // What was there earlier must still have its own text, so nothing was overwritten or merged.
    for (std::string name : c.existing) {
      if (!name.ends_with('/')) {
        EXPECT_EQ(ReadAll(fs::path(dataDir->path()) / name), "earlier " + name);
      }
    }
    // Closes the store before the next round deletes its files.
    Preferences::ReloadForTests();
  }
}

TEST_F(PreferencesTest, EachCorruptionInTurnKeepsItsOwnCopy) {
  for (const char* bytes : {"first damaged store", "second damaged store"}) {
    Preferences::ReloadForTests();  // closed before its file is overwritten
    // Each round fills the file with the first letter of its own text, so the two copies cannot be
    // mistaken for each other.
    std::ofstream(Preferences::StorePath(), std::ios::binary) << std::string(4096, bytes[0]) << bytes;
    // The value does not matter here; the read only makes the store open and move the damaged
    // file.
    Preferences::GetInt("SessionCount");
  }
  const fs::path folder = dataDir->path();
  EXPECT_EQ(ReadAll(folder / "prefs.db.corrupt-1"), std::string(4096, 'f') + "first damaged store");
  EXPECT_EQ(ReadAll(folder / "prefs.db.corrupt-2"), std::string(4096, 's') + "second damaged store");
}

TEST_F(PreferencesTest, AResetForgetsTheDataFolderOption) {
  TempDataDir elsewhere;
  ASSERT_FALSE(elsewhere.path().empty());
  // The option wins over the environment variable while it is set.
  Application::SetPersistentDataPath(elsewhere.path());
  Preferences::SetInt("Where", 1);
  EXPECT_EQ(Application::persistentDataPath(), elsewhere.path());
  // The quit's save has to run before the option is forgotten, or the value would land in the
  // fixture's folder. The last two checks look at both places.
  Engine::Reset();
  // A new process without the option: the environment (set by the fixture) decides.
  EXPECT_EQ(Application::persistentDataPath(), dataDir->path());
  EXPECT_FALSE(Preferences::HasKey("Where"));
  EXPECT_TRUE(fs::exists(fs::path(elsewhere.path()) / "prefs.db")) << "the quit saved where the option pointed";
}

// The inputs to the choice of the data folder. A null pointer stands for a variable that is not
// set at all.
struct PathCase {
  const char* option;
  const char* dataDirEnv;
  const char* xdg;
  const char* home;
  const char* expected;
};

TEST(PersistentDataPathTest, OptionThenEnvironmentThenUserDataDirectory) {
  // The option and the first variable are used as they stand, while the two user directories get
  // the game's own folder appended. A relative XDG path is skipped and the home directory used
  // instead. With nothing to go by, a relative folder name is left.
  const PathCase cases[] = {
      {"/opt/d", "/env", "/xdg", "/home/u", "/opt/d"},
      {"", "/env", "/xdg", "/home/u", "/env"},
      {"", nullptr, "/xdg", "/home/u", "/xdg/dragstrip"},
      {"", "", "relative/xdg", "/home/u", "/home/u/.local/share/dragstrip"},
      {"", nullptr, nullptr, "/home/u", "/home/u/.local/share/dragstrip"},
      {"", nullptr, nullptr, nullptr, "dragstrip-data"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ResolvePersistentDataPath(c.option, c.dataDirEnv, c.xdg, c.home), c.expected) << c.expected;
}

TEST_F(PreferencesTest, EachTestGetsItsOwnDataFolder) {
  EXPECT_EQ(Application::persistentDataPath(), dataDir->path());
  EXPECT_EQ(fs::path(Preferences::StorePath()).parent_path(), fs::path(dataDir->path()));
  // Another test in this file saves this very key, so it would show up here if the folder were
  // shared.
  EXPECT_FALSE(Preferences::HasKey("Saved")) << "nothing from another test";
}

}  // namespace
