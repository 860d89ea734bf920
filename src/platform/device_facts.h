#pragma once
// What the game asks the device about itself: screen, network, sensors,
// language, platform and build kind. The installed facts answer; by default a
// stand-in that behaves like a phone (see stand_in_device_facts.h), and every
// reset installs a fresh one.

#include <memory>
#include <string>
#include <string_view>

namespace platform {

enum class NetworkAccess { None, CarrierData, LocalNetwork };

enum class PlatformKind { Android, IOS, Desktop };

// "Android", "iOS", "Desktop".
std::string_view PlatformName(PlatformKind platform);

class DeviceFacts {
 public:
  virtual ~DeviceFacts() = default;

  // Current screen size in pixels, in the current orientation.
  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;
  // The screen's dots per inch; 0 when the device does not tell.
  virtual float ScreenDpi() const = 0;
  virtual NetworkAccess InternetAccess() const = 0;
  virtual bool SupportsGyroscope() const = 0;
  virtual bool SupportsAccelerometer() const = 0;
  virtual bool SupportsShadows() const = 0;
  // One of the engine's language names: "English", "Polish", "German", ...
  virtual std::string DeviceLanguage() const = 0;
  virtual PlatformKind Platform() const = 0;
  virtual bool IsDevelopmentBuild() const = 0;

  std::string_view PlatformText() const { return PlatformName(Platform()); }

  static DeviceFacts& Current();
  // Takes ownership; null puts a fresh stand-in back.
  static void Install(std::unique_ptr<DeviceFacts> facts);
};

}  // namespace platform
