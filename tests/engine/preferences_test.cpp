/*
 * Checks that the preference store returns what was put in, and pins down which changes reach the
 * disk and when. Most tests write values, optionally save, then call ReloadForTests to drop the
 * state held in memory, so whatever is read afterwards comes from the file. Others end a real
 * child process, plant damaged files before the store is first opened, or check how the data
 * folder is chosen. The fixture gives each test its own folder, which is why keys can be reused
 * between tests.
 */
#include "engine/preferences.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/application_paths.h"
#include "support/engine_fixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class PreferencesTest : public EngineTest {
 protected:
  // Files in the data folder whose names start with the store's name.
  std::vector<fs::path> StoreFiles() const {
    // Matching by prefix also picks up journals and copies moved aside, so the size of this list
    // shows whether anything was left next to the store.
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(dataDir->path()))
      if (entry.path().filename().string().starts_with("prefs.db")) out.push_back(entry.path());
    return out;
  }
  static std::string ReadAll(const fs::path& file) {
    // Binary mode keeps the bytes exactly as stored, which the comparison with a damaged file
    // relies on.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

TEST_F(PreferencesTest, ValuesReadBackByTypeWithDefaults) {
  // A missing key yields the caller's default, and reading it does not fail.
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

// Uses values at the edges of what must survive: both integer limits, a float with no exact binary
// form, text with a line break and non-ASCII letters, and a string of 100000 characters.
TEST_F(PreferencesTest, SavedValuesSurviveARestart) {
  // The quotes and the semicolon would break any statement that had the key pasted into its text,
  // so the key must travel as data.
  const std::string awkwardKey = "it's \"quoted\"; DROP TABLE prefs; --";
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

// After the save, one key is changed and one is added. The reload must bring back the saved 1 for
// the changed key and no trace of the added one.
TEST_F(PreferencesTest, AKillRightAfterSaveLosesOnlyWhatCameAfterIt) {
  Preferences::SetInt("Saved", 1);
  Preferences::SetInt("Overwritten", 1);
  Preferences::Save();
  Preferences::SetInt("Overwritten", 2);
  Preferences::SetInt("Unsaved", 3);
  Preferences::ReloadForTests();  // no quit handler runs
  EXPECT_EQ(Preferences::GetInt("Saved"), 1);
  EXPECT_EQ(Preferences::GetInt("Overwritten"), 1);
  EXPECT_FALSE(Preferences::HasKey("Unsaved"));
}

// A real process that saves and is then killed, without any quit handler.
TEST_F(PreferencesTest, AValueSavedByAKilledProcessIsThereForTheNextOne) {
  Preferences::ReloadForTests();  // no open store handed over to the child
  EXPECT_EXIT(
      {
        Preferences::SetInt("NEW_LOCAL_FUEL_VAL", 12);
        Preferences::Save();
        Preferences::SetInt("NEW_LOCAL_FUEL_VAL", 13);
        std::_Exit(9);
      },
      ::testing::ExitedWithCode(9), "");
  // The block above ran in a child process, so this process never held the value and 12 can only
  // come from the file. The later 13 is lost because std::_Exit skips exit handlers and
  // destructors.
  EXPECT_EQ(Preferences::GetInt("NEW_LOCAL_FUEL_VAL"), 12);
}

// There is no call to Save here: the reset takes the engine through its quit path, and that has to
// write the pending value.
TEST_F(PreferencesTest, QuitSaves) {
  Preferences::SetString("PREFS_DATE", "1700000000");
  Engine::Reset();
  EXPECT_EQ(Preferences::GetString("PREFS_DATE"), "1700000000");
}

// A deletion is a pending change like any other. B and C come back after a reload because their
// removal was not saved, while A stays gone.
TEST_F(PreferencesTest, DeletionsPersistOnlyAfterSave) {
  Preferences::SetInt("A", 1);
  Preferences::SetInt("B", 2);
  Preferences::SetInt("C", 3);
  Preferences::Save();

  Preferences::DeleteKey("A");
  Preferences::Save();
  Preferences::DeleteKey("B");  // not saved
  Preferences::ReloadForTests();
  EXPECT_FALSE(Preferences::HasKey("A"));
  EXPECT_EQ(Preferences::GetInt("B"), 2);

  Preferences::DeleteAll();
  Preferences::ReloadForTests();
  EXPECT_EQ(Preferences::GetInt("C"), 3) << "DeleteAll without Save is forgotten";

  Preferences::DeleteAll();
  // Set after DeleteAll and before the save, so the save has to apply both in that order: B and C
  // vanish and D remains.
  Preferences::SetInt("D", 4);
  Preferences::Save();
  Preferences::ReloadForTests();
  EXPECT_FALSE(Preferences::HasKey("B"));
  EXPECT_FALSE(Preferences::HasKey("C"));
  EXPECT_EQ(Preferences::GetInt("D"), 4);
}

// Content planted as the store file, and whether it should be judged unreadable. When movedAside
// is false, no copy and no log entry may appear.
struct BadStore {
  const char* what;
  std::string bytes;
  bool movedAside;
};

class UnreadableStoreTest : public PreferencesTest, public ::testing::WithParamInterface<BadStore> {};

TEST_P(UnreadableStoreTest, IsMovedAsideAndTheGameStartsEmpty) {
  const BadStore& c = GetParam();
  // Must come before the first Preferences call, since that is what opens the store. The temporary
  // stream closes at the end of this statement, so the bytes are on file by then.
  std::ofstream(Preferences::StorePath(), std::ios::binary) << c.bytes;

  LogCapture capture;
  // This read triggers the opening. Whatever the file holds, the caller just gets its default.
  EXPECT_EQ(Preferences::GetInt("SessionCount", 5), 5);
  EXPECT_EQ(capture.Entries().size(), c.movedAside ? 1u : 0u);

  std::vector<fs::path> aside;
  for (const auto& file : StoreFiles())
    if (file.filename().string().starts_with("prefs.db.corrupt-")) aside.push_back(file);
  // An ASSERT, because aside[0] is used below and would be out of range on an empty list.
  ASSERT_EQ(aside.size(), c.movedAside ? 1u : 0u);
  if (c.movedAside) {
    EXPECT_EQ(ReadAll(aside[0]), c.bytes) << "the old file is kept as it was";
    EXPECT_TRUE(capture.Contains(LogLevel::Error, aside[0].filename().string()));
  }

  // The new store works.
  Preferences::SetInt("SessionCount", 6);
  Preferences::Save();
  // Reading back after a reload shows that the replacement is a working file and not merely values
  // held in memory.
  Preferences::ReloadForTests();
  EXPECT_EQ(Preferences::GetInt("SessionCount"), 6);
}

// The bad header case gives the length 16 explicitly because the text ends in a zero byte, which a
// plain C string conversion would drop; with 4080 more bytes it makes 4096. An empty file counts
// as a new store and is therefore left in place.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableStoreTest,
    ::testing::Values(BadStore{"garbage", std::string(4096, '\x5a'), true},
                      BadStore{"bad header", std::string("SQLite format 3\0", 16) + std::string(4080, '\xff'), true},
                      BadStore{"empty file", "", false}),
    [](const auto& info) {
      // GoogleTest allows only letters, digits and underscores in these names, so the spaces of
      // the description are replaced.
      std::string name = info.param.what;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

// Inputs in order of precedence. A null pointer stands for an environment variable that is not
// set.
struct PathCase {
  const char* option;
  const char* dataDirEnv;
  const char* xdg;
  const char* home;
  const char* expected;
};

// The first usable source wins. The option and the dedicated variable are taken as they are, while
// the XDG and home locations get a subfolder. Empty values count as absent, and a relative XDG
// path is passed over in favour of home. With nothing set, the result is a folder relative to the
// working directory.
TEST(PersistentDataPathTest, OptionThenEnvironmentThenUserDataDirectory) {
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
  // An earlier test saves this very key, so it would show up here if folders were shared.
  EXPECT_FALSE(Preferences::HasKey("Saved")) << "nothing from another test";
}

}  // namespace
