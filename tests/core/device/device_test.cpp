/*
 * Feeds Device with made-up hardware facts through StandInDeviceFacts and checks what it derives:
 * the screen's shape class, connectivity, tilt and shadow support. The shape is measured on the
 * first read and kept until the engine is reset, whereas the network and sensor facts are read
 * afresh and can change within a test.
 */
#include "core/device/device.h"

#include <gtest/gtest.h>

#include "platform/stand_in_device_facts.h"
#include "support/engine_fixture.h"

namespace {

using platform::NetworkAccess;
using platform::StandInDeviceFacts;

class DeviceTest : public EngineTest {};

TEST_F(DeviceTest, ScreenShapeClasses) {
  struct Case {
    int width, height;
    float aspectRaw, uiRange;
    ScreenRatio ratio;
  } cases[] = {
      {1920, 1080, 1.7778f, 1.7778f, ScreenRatio::Ratio169},
      {1080, 1920, 1.7778f, 0.5625f, ScreenRatio::Ratio169},
      {1024, 768, 1.3333f, 1.3333f, ScreenRatio::Ratio43},
      {960, 640, 1.5f, 1.5f, ScreenRatio::Ratio32},
      {1280, 800, 1.6f, 1.6f, ScreenRatio::Ratio1610},
      {1280, 1024, 1.25f, 1.25f, ScreenRatio::Ratio43},
      {800, 800, 1, 1, ScreenRatio::Ratio43},
      {1490, 1000, 1.49f, 1.49f, ScreenRatio::Ratio43},
      {1740, 1000, 1.74f, 1.74f, ScreenRatio::Ratio1610},
  };
  // The raw aspect is the longer side over the shorter, so 1080x1920 gives 1920/1080 = 1.7778,
  // while UIRange is width over height, 0.5625. A shape between two classes falls to the lower
  // one: 1.49 counts as 4:3 and 1.74 as 16:10. The squarer 1.25 and 1 count as 4:3 too.
  for (const auto& c : cases) {
    // Without the reset, the later cases would still see the shape measured in the first one.
    engine::Engine::Reset();
    StandInDeviceFacts::Install().SetScreenSize(c.width, c.height);
    EXPECT_NEAR(Device::ScreenAspectRaw(), c.aspectRaw, 1e-4f) << c.width << "x" << c.height;
    EXPECT_NEAR(Device::UIRange(), c.uiRange, 1e-4f) << c.width << "x" << c.height;
    EXPECT_EQ(Device::ScreenAspect(), c.ratio) << c.width << "x" << c.height;
  }
}

TEST_F(DeviceTest, ShapeIsMeasuredOnceForTheProcess) {
  auto& device = StandInDeviceFacts::Install();
  device.SetScreenSize(1920, 1080);
  EXPECT_EQ(Device::ScreenAspect(), ScreenRatio::Ratio169);
  device.SetScreenSize(1080, 1920);
  // UIRange is read here for the first time in this test, yet it still belongs to 1920x1080:
  // ScreenAspect already fixed the whole shape.
  EXPECT_NEAR(Device::UIRange(), 1.7778f, 1e-4f);
  engine::Engine::Reset();
  StandInDeviceFacts::Install().SetScreenSize(1024, 768);
  EXPECT_EQ(Device::ScreenAspect(), ScreenRatio::Ratio43);
}

TEST_F(DeviceTest, ConnectivityAndSensors) {
  auto& device = StandInDeviceFacts::Install();
  EXPECT_FALSE(Device::IsConnected());
  device.networkAccess = NetworkAccess::CarrierData;
  EXPECT_TRUE(Device::IsConnected());
  device.networkAccess = NetworkAccess::LocalNetwork;
  EXPECT_TRUE(Device::IsConnected());

  struct Case {
    bool gyroscope, accelerometer, canTilt;
  } cases[] = {{true, true, true}, {true, false, true}, {false, true, true}, {false, false, false}};
  for (const auto& c : cases) {
    device.gyroscope = c.gyroscope;
    device.accelerometer = c.accelerometer;
    EXPECT_EQ(Device::CanTilt(), c.canTilt) << c.gyroscope << c.accelerometer;
  }
  device.shadows = false;
  EXPECT_FALSE(Device::SupportsShadows());
  EXPECT_TRUE(Device::IsHardwareDecent());
}

}  // namespace
