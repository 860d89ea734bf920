#pragma once
// Every engine-using test starts from a fresh process state and leaves one behind.
// Each test gets its own empty data folder, so no test touches the user's files
// and the preferences store starts empty.

#include <gtest/gtest.h>

#include <memory>

#include "engine/engine.h"
#include "engine/log.h"
#include "support/temp_data_dir.h"

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    dataDir = std::make_unique<TempDataDir>();
    ASSERT_FALSE(dataDir->path().empty()) << "no temporary data folder";
    // The reset dropped the store; its next use opens the file in this folder.
    engine::Application::SetPersistentDataPath(dataDir->path());
  }
  void TearDown() override {
    engine::Engine::Reset();
    engine::Application::SetPersistentDataPath({});
    dataDir.reset();
  }

  std::unique_ptr<TempDataDir> dataDir;
};
