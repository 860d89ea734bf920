// A real process killed by the system while the game runs: the next run finds
// the last save that was written, whole.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "engine/assets/preferences.h"
#include "engine/engine.h"
#include "player/save_manager.h"
#include "player/save_test_support.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;
using engine::Preferences;

// The frames a child may run before its kill point must have come.
constexpr int kStepLimit = 600;

class SaveKillTest : public EngineTest {
 protected:
  // Runs the game in a child process: the store gets `section` = `text`, and
  // the child steps frames until the preferences store's save reaches the
  // point (rows written, committed) where the system kills it.
  void RunChildKilledAt(const std::string& text, int rowsWritten, bool committed) {
    Preferences::ReloadForTests();  // no open store handed over to the child
    EXPECT_EXIT(
        {
          Preferences::SetSaveProbeForTests([rowsWritten, committed](int rows, bool done) {
            if (rows >= rowsWritten && done == committed) std::raise(SIGKILL);
          });
          SaveManager::Instance().SetString("player", text);
          SaveManager::Instance().SetString("RM", text + " career");
          for (int i = 0; i < kStepLimit; ++i) Engine::Step();
          std::_Exit(0);  // the kill point never came
        },
        ::testing::KilledBySignal(SIGKILL), "");
  }

  // What the next run of the game finds.
  static SaveContainer::Sections Restart() {
    Engine::Reset();
    RecordingCloudService recorder;
    return SaveManager::Instance().Sections();
  }
};

TEST_F(SaveKillTest, AProcessKilledRightAfterAWriteFindsThatWriteNextTime) {
  RunChildKilledAt("first", 1, true);
  const SaveContainer::Sections found = Restart();
  EXPECT_EQ(SaveContainer::Write(found),
            Container({{"player", "first"}, {"RM", "first career"}, {"version", "1"}}));
}

TEST_F(SaveKillTest, AProcessKilledInTheMiddleOfAWriteFindsTheWriteBefore) {
  SaveManager::Instance().SetString("player", "before");
  SaveManager::Instance().Save(false);
  const std::string before = Preferences::GetString("Main");
  const std::string stampBefore = Preferences::GetString("PREFS_DATE");
  ASSERT_FALSE(before.empty());

  // The store's write puts "Main" and "PREFS_DATE" in one transaction.
  for (int rows : {1, 2}) {
    SCOPED_TRACE(rows);
    RunChildKilledAt("torn", rows, false);
    Preferences::ReloadForTests();
    EXPECT_EQ(Preferences::GetString("Main"), before);
    EXPECT_EQ(Preferences::GetString("PREFS_DATE"), stampBefore);
  }
  const SaveContainer::Sections found = Restart();
  EXPECT_EQ(SaveContainer::Write(found), before);
}

}  // namespace
