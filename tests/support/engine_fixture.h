#pragma once
// Every engine-using test starts from a fresh process state and leaves one behind.
// Each test gets its own empty data folder, so no test touches the user's files
// and the preferences store starts empty.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/world/log.h"
#include "support/temp_data_dir.h"

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    dataDir = std::make_unique<TempDataDir>();
    ASSERT_FALSE(dataDir->path().empty()) << "no temporary data folder";
    // The reset dropped the store; its next use opens the file in this folder.
    engine::Application::SetPersistentDataPath(dataDir->path());
    // A reset forgets the option, as a new process would until given its
    // command line again; the environment outlives it, so a test that restarts
    // midway still finds this folder and never the user's own.
    if (const char* before = std::getenv("DRAGSTRIP_DATA_DIR")) dataDirEnvBefore = before;
    setenv("DRAGSTRIP_DATA_DIR", dataDir->path().c_str(), 1);
  }
  void TearDown() override {
    engine::Engine::Reset();
    if (dataDirEnvBefore)
      setenv("DRAGSTRIP_DATA_DIR", dataDirEnvBefore->c_str(), 1);
    else
      unsetenv("DRAGSTRIP_DATA_DIR");
    dataDir.reset();
  }

  std::unique_ptr<TempDataDir> dataDir;
  std::optional<std::string> dataDirEnvBefore;
};
