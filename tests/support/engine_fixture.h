#pragma once
// Every engine-using test starts from a fresh process state and leaves one behind.

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/log.h"

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Engine::Reset(); }
  void TearDown() override { engine::Engine::Reset(); }
};
