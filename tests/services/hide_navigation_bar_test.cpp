// The navigation bar kept hidden: at the component's first frame and each
// time the device gives the game back its focus or wakes it, never on the way
// out; the system version only once the component exists.

#include "services/hide_navigation_bar.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/engine.h"
#include "engine/world/lifecycle.h"
#include "platform/navigation_bar_plugin.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;
using engine::Lifecycle;

class HideNavigationBarTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    plugin = &platform::StandInNavigationBarPlugin::Install();
  }
  size_t Hides() const { return plugin->calls.Count("hideNavigationBar"); }
  platform::StandInNavigationBarPlugin* plugin = nullptr;
};

TEST_F(HideNavigationBarTest, HidesAtItsFirstFrameOnFocusLostAndOnResumeOnly) {
  HideNavigationBar::Init();
  EXPECT_EQ(Hides(), 0u) << "not before its first frame";
  Engine::Step();
  EXPECT_EQ(Hides(), 1u);
  struct Case {
    const char* what;
    std::function<void()> event;
    size_t hides;
  };
  const Case cases[] = {
      {"focus lost", [] { Lifecycle::QueueFocus(false); }, 1},
      {"focus gained", [] { Lifecycle::QueueFocus(true); }, 0},
      {"paused", [] { Lifecycle::QueuePause(true); }, 0},
      {"resumed", [] { Lifecycle::QueuePause(false); }, 1},
      // Focus lost then paused, and back: one hide each way.
      {"to the background", [] { Lifecycle::EnterBackground(); }, 1},
      {"back to the foreground", [] { Lifecycle::ReturnToForeground(); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t before = Hides();
    c.event();
    Engine::Run(3);
    EXPECT_EQ(Hides() - before, c.hides);
  }
}

TEST_F(HideNavigationBarTest, TheSystemVersionIsMinusOneWithoutTheComponent) {
  plugin->apiLevel = 29;
  EXPECT_EQ(HideNavigationBar::GetDeviceApiLevel(), -1);
  EXPECT_EQ(plugin->calls.Count("getDeviceApiLevel"), 0u) << "the plug-in is not asked";
  HideNavigationBar::Init();
  EXPECT_EQ(HideNavigationBar::GetDeviceApiLevel(), 29);
}

}  // namespace
