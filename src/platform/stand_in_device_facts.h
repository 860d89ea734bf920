#pragma once
// The device the game runs on when there is no real one: a landscape Android
// phone with gyroscope, accelerometer and shadows, set to English, and offline
// (the game must work without network). Its screen is the engine's screen
// (1280 x 720 until set). Tests change any answer through the public fields.

#include <string>

#include "engine/render/screen.h"
#include "platform/device_facts.h"

namespace platform {

class StandInDeviceFacts final : public DeviceFacts {
 public:
  // Installs a fresh stand-in and returns it for scripting; valid until the
  // next reset or Install.
  static StandInDeviceFacts& Install();

  int ScreenWidth() const override { return engine::Screen::width(); }
  int ScreenHeight() const override { return engine::Screen::height(); }
  void SetScreenSize(int width, int height) { engine::Screen::SetResolution(width, height); }
  float ScreenDpi() const override { return dpi; }
  NetworkAccess InternetAccess() const override { return networkAccess; }
  bool SupportsGyroscope() const override { return gyroscope; }
  bool SupportsAccelerometer() const override { return accelerometer; }
  bool SupportsShadows() const override { return shadows; }
  std::string DeviceLanguage() const override { return language; }
  PlatformKind Platform() const override { return platform; }
  bool IsDevelopmentBuild() const override { return developmentBuild; }

  NetworkAccess networkAccess = NetworkAccess::None;
  // A device that does not tell.
  float dpi = 0;
  bool gyroscope = true;
  bool accelerometer = true;
  bool shadows = true;
  std::string language = "English";
  PlatformKind platform = PlatformKind::Android;
  bool developmentBuild =
#ifdef NDEBUG
      false;
#else
      true;
#endif
};

}  // namespace platform
