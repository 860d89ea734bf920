/*
 * Takes the lock that keeps two games out of one data folder and checks who gets it, using real
 * temporary folders. Where a holder has to be killed or has to give up root, the work runs in a
 * forked child. Acquire fills in a message when it refuses, and the tests match parts of that text
 * because it is what tells the user the cause.
 */
#include "engine/assets/data_folder_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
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
  // Both locks live in this one process, so the holder named in the message is the test itself.
  EXPECT_NE(why.find("(process " + std::to_string(getpid()) + ")"), std::string::npos) << why;
  EXPECT_FALSE(second.IsHeld());

  first.Release();
  EXPECT_TRUE(second.Acquire(folder.path(), why)) << why;
}

TEST(DataFolderLockTest, AKilledHolderLeavesTheFolderFree) {
  TempDataDir folder;
  // SIGKILL runs no destructor, so the folder has to come free without any Release. Exit code 1
  // keeps a failed Acquire in the child from passing for the kill.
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

// The lock file is only the message's: deleting it frees nothing.
TEST(DataFolderLockTest, DeletingTheLockFileOfARunningGameFreesNothing) {
  TempDataDir folder;
  DataFolderLock first;
  std::string why;
  ASSERT_TRUE(first.Acquire(folder.path(), why)) << why;
  // From here a new holder would create a fresh file under the same name, so a lock resting on
  // that file alone would let the second one in.
  ASSERT_EQ(unlink((folder.path() + "/" + DataFolderLock::kFileName).c_str()), 0);
  DataFolderLock second;
  EXPECT_FALSE(second.Acquire(folder.path(), why));
  EXPECT_NE(why.find("is in use by another running game"), std::string::npos) << why;
  first.Release();
  EXPECT_TRUE(second.Acquire(folder.path(), why)) << why;
}

// A folder the game cannot write in is refused, also when an earlier run
// left its lock file there (which alone would still open for writing).
TEST(DataFolderLockTest, AReadOnlyFolderIsRefusedEvenWithALockFileInIt) {
  TempDataDir folder;
  const std::string data = folder.path() + "/data";
  {
    // The scope ends the lock but not its file: the chmod below succeeds only if the file is still
    // there.
    DataFolderLock earlier;
    std::string why;
    ASSERT_TRUE(earlier.Acquire(data, why)) << why;
  }
  // With the file writable for everyone and the parent open to enter, only the folder's own 0555
  // can cause the refusal.
  ASSERT_EQ(chmod((data + "/" + DataFolderLock::kFileName).c_str(), 0666), 0);
  ASSERT_EQ(chmod(folder.path().c_str(), 0755), 0);
  // The child drops its group before its user, since after setuid it could no longer change the
  // group. It exits with 2 if that fails, 1 if the lock was wrongly granted and 0 if refused. The
  // message goes to stderr because EXPECT_EXIT matches its pattern there.
  ASSERT_EQ(chmod(data.c_str(), 0555), 0);
  // Permission bits do not bind root: the child runs as nobody.
  EXPECT_EXIT(
      {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(2);
        DataFolderLock lock;
        std::string why;
        if (lock.Acquire(data, why)) std::_Exit(1);
        std::fprintf(stderr, "%s\n", why.c_str());
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "the game cannot write in it");
  // Without write permission on the folder, a user other than root could not delete the file
  // inside it.
  chmod(data.c_str(), 0755);
}

TEST(DataFolderLockTest, AFolderThatCannotHoldTheLockFileSaysSo) {
  TempDataDir folder;
  // No file can be created below a plain file, whoever runs the test, so this also fails for root.
  const std::string file = folder.path() + "/plain-file";
  ASSERT_EQ(std::system(("touch '" + file + "'").c_str()), 0);
  DataFolderLock lock;
  std::string why;
  EXPECT_FALSE(lock.Acquire(file, why));
  EXPECT_NE(why.find("cannot use the data folder"), std::string::npos) << why;
}

}  // namespace
