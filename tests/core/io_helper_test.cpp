/*
 * Checks directory creation, listing and counting against real files below the fixture's data
 * directory, and that failures are logged instead of thrown.
 */
#include "core/io_helper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/world/log.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

class IOHelperTest : public EngineTest {};

TEST_F(IOHelperTest, CreatesNestedDirectoriesAndListsMatchingFiles) {
  const std::string dir = (fs::path(dataDir->path()) / "a" / "b").string();
  EXPECT_TRUE(IOHelper::CreateDirIfDoesntExist(dir));
  // An existing directory counts as success, so callers may repeat the call.
  EXPECT_TRUE(IOHelper::CreateDirIfDoesntExist(dir));
  for (const char* name : {"shot_2.png", "shot_1.png", "Shot_3.png", "notes.txt"})
    std::ofstream(fs::path(dir) / name) << "x";
  // A directory whose name matches must appear in neither the list nor the counts.
  fs::create_directory(fs::path(dir) / "shot_dir");

  // Results come sorted although shot_2 was made first, and matching is case-sensitive, so
  // Shot_3.png is left out.
  EXPECT_EQ(IOHelper::GetFilesInDir(dir, "shot_"), (std::vector<std::string>{"shot_1.png", "shot_2.png"}));
  EXPECT_EQ(IOHelper::CountFilesInDir(dir, ".png"), 3);
  EXPECT_EQ(IOHelper::CountFilesInDir(dir, ""), 4);
}

TEST_F(IOHelperTest, FailuresAreLoggedNotThrown) {
  engine::LogCapture capture;
  EXPECT_TRUE(IOHelper::GetFilesInDir((fs::path(dataDir->path()) / "missing").string(), "x").empty());
  const auto file = fs::path(dataDir->path()) / "plain";
  std::ofstream(file) << "x";
  // A plain file stands where a parent directory is needed, so creation must fail.
  EXPECT_FALSE(IOHelper::CreateDirIfDoesntExist((file / "sub").string()));
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2u);
}

}  // namespace
