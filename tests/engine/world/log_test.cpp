/*
 * Checks that a nested log capture takes the lines logged during its lifetime and that its end
 * hands logging back to the outer capture.
 */
#include "engine/world/log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LogTest, CaptureCollectsAndRestoresPreviousSink) {
  LogCapture outer;
  {
    LogCapture inner;
    Log::Error("inner line");
    EXPECT_TRUE(inner.Contains(LogLevel::Error, "inner"));
  }
  Log::Warning("outer line");
  EXPECT_FALSE(outer.Contains("inner line"));
  EXPECT_TRUE(outer.Contains(LogLevel::Warning, "outer line"));
  EXPECT_EQ(outer.Count(LogLevel::Warning), 1u);
}

}  // namespace
}  // namespace engine
