#include "engine/assets/data_folder_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "support/temp_data_dir.h"

using engine::DataFolderLock;

namespace {

TEST(DataFolderLockTest, ASecondHolderIsRefusedWithTheFirstOnesProcess) {
  TempDataDir folder;
  DataFolderLock first;
  DataFolderLock second;
  std::string why;
  ASSERT_TRUE(first.Acquire(folder.path(), why)) << why;
  EXPECT_FALSE(second.Acquire(folder.path(), why));
  EXPECT_NE(why.find("'" + folder.path() + "' is in use by another running game"), std::string::npos) << why;
  EXPECT_NE(why.find("(process " + std::to_string(getpid()) + ")"), std::string::npos) << why;
  EXPECT_FALSE(second.IsHeld());

  first.Release();
  EXPECT_TRUE(second.Acquire(folder.path(), why)) << why;
}

TEST(DataFolderLockTest, AKilledHolderLeavesTheFolderFree) {
  TempDataDir folder;
  EXPECT_EXIT(
      {
        DataFolderLock lock;
        std::string why;
        if (!lock.Acquire(folder.path(), why)) std::_Exit(1);
        std::raise(SIGKILL);
      },
      ::testing::KilledBySignal(SIGKILL), "");
  DataFolderLock lock;
  std::string why;
  EXPECT_TRUE(lock.Acquire(folder.path(), why)) << why;
}

TEST(DataFolderLockTest, AFolderThatCannotHoldTheLockFileSaysSo) {
  TempDataDir folder;
  const std::string file = folder.path() + "/plain-file";
  ASSERT_EQ(std::system(("touch '" + file + "'").c_str()), 0);
  DataFolderLock lock;
  std::string why;
  EXPECT_FALSE(lock.Acquire(file, why));
  EXPECT_NE(why.find("cannot use the data folder"), std::string::npos) << why;
}

}  // namespace
