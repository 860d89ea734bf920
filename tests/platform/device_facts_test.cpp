#include "platform/device_facts.h"

#include <gtest/gtest.h>

#include "platform/stand_in_device_facts.h"
#include "support/engine_fixture.h"

namespace {

using platform::DeviceFacts;
using platform::NetworkAccess;
using platform::PlatformKind;

class DeviceFactsTest : public EngineTest {};

// Other tests build on these defaults, for instance by having to switch the network on themselves.
TEST_F(DeviceFactsTest, DefaultsToAnOfflineLandscapeAndroidPhone) {
  const DeviceFacts& device = DeviceFacts::Current();
  EXPECT_EQ(device.ScreenWidth(), 1280);
  EXPECT_EQ(device.ScreenHeight(), 720);
  EXPECT_EQ(device.InternetAccess(), NetworkAccess::None);
  EXPECT_TRUE(device.SupportsGyroscope());
  EXPECT_TRUE(device.SupportsAccelerometer());
  EXPECT_TRUE(device.SupportsShadows());
  EXPECT_EQ(device.DeviceLanguage(), "English");
  EXPECT_EQ(device.PlatformText(), "Android");
}

TEST_F(DeviceFactsTest, ScriptedAnswersLastUntilTheNextReset) {
  auto& standIn = platform::StandInDeviceFacts::Install();
  standIn.SetScreenSize(768, 1024);
  standIn.networkAccess = NetworkAccess::LocalNetwork;
  standIn.language = "Polish";
  standIn.platform = PlatformKind::IOS;
  EXPECT_EQ(DeviceFacts::Current().ScreenWidth(), 768);
  EXPECT_EQ(DeviceFacts::Current().ScreenHeight(), 1024);
  EXPECT_EQ(DeviceFacts::Current().InternetAccess(), NetworkAccess::LocalNetwork);
  EXPECT_EQ(DeviceFacts::Current().DeviceLanguage(), "Polish");
  EXPECT_EQ(DeviceFacts::Current().PlatformText(), "iOS");

  // From here the facts are read through Current() alone, as the reset ends the scripted answers:
  // the width goes from 768 back to 1280.
  engine::Engine::Reset();
  EXPECT_EQ(DeviceFacts::Current().ScreenWidth(), 1280);
  EXPECT_EQ(DeviceFacts::Current().DeviceLanguage(), "English");
  EXPECT_EQ(DeviceFacts::Current().Platform(), PlatformKind::Android);
}

}  // namespace
