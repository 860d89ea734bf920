#pragma once
// Questions about the device the game runs on, answered from the platform's
// device facts. The screen shape is measured once, on the first question about
// it, and kept for the rest of the process.

enum class ScreenRatio { Ratio43 = 0, Ratio32 = 1, Ratio1610 = 2, Ratio169 = 3, RatioUnset = 4 };

class Device {
 public:
  static ScreenRatio ScreenAspect();
  // Long side / short side.
  static float ScreenAspectRaw();
  // Width / height.
  static float UIRange();

  // Any internet reachability, over carrier data or a local network.
  static bool IsConnected();
  static bool IsHardwareDecent() { return true; }
  static bool SupportsShadows();
  // A gyroscope or, failing that, an accelerometer.
  static bool CanTilt();

 private:
  static void EnsureShape();
  static inline ScreenRatio screenAspect = ScreenRatio::RatioUnset;
  static inline float aspectRaw = 0;
  static inline float uiRange = 0;
};
