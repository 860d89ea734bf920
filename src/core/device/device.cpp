/*
 * Answers questions about the device from the platform's facts. The shape getters go through
 * EnsureShape, which measures once and keeps the results in static fields until an engine reset,
 * while connection, shadows and tilt are asked anew on each call.
 */
#include "core/device/device.h"

#include <algorithm>

#include "engine/engine.h"
#include "platform/device_facts.h"

void Device::EnsureShape() {
  // RatioUnset marks "not measured yet", so the reset handler must restore it for the next
  // question to measure again.
  if (screenAspect != ScreenRatio::RatioUnset) return;
  static const bool resetRegistered = [] {
    engine::Engine::AddResetHandler([] {
      screenAspect = ScreenRatio::RatioUnset;
      aspectRaw = 0;
      uiRange = 0;
    });
    return true;
  }();
  (void)resetRegistered;

  const auto& facts = platform::DeviceFacts::Current();
  // A screen without pixels has no shape; measure it as square rather than divide by zero.
  const int w = std::max(facts.ScreenWidth(), 1);
  const int h = std::max(facts.ScreenHeight(), 1);
  aspectRaw = w > h ? static_cast<float>(w) / static_cast<float>(h) : static_cast<float>(h) / static_cast<float>(w);
  // In portrait, 1080 by 1920 gives an aspectRaw of about 1.78 and a uiRange of 0.5625.
  uiRange = w > h ? aspectRaw : 1.0f / aspectRaw;
  // The limits lie just below the next shape: 3:2 is 1.5 and 16:10 is 1.6. Screens longer than
  // 16:9 also end up as Ratio169.
  if (aspectRaw <= 1.49f)
    screenAspect = ScreenRatio::Ratio43;
  else if (aspectRaw <= 1.59f)
    screenAspect = ScreenRatio::Ratio32;
  else if (aspectRaw <= 1.74f)
    screenAspect = ScreenRatio::Ratio1610;
  else
    screenAspect = ScreenRatio::Ratio169;
}

ScreenRatio Device::ScreenAspect() {
  EnsureShape();
  return screenAspect;
}

float Device::ScreenAspectRaw() {
  EnsureShape();
  return aspectRaw;
}

float Device::UIRange() {
  EnsureShape();
  return uiRange;
}

bool Device::IsConnected() {
  return platform::DeviceFacts::Current().InternetAccess() != platform::NetworkAccess::None;
}

bool Device::SupportsShadows() { return platform::DeviceFacts::Current().SupportsShadows(); }

bool Device::CanTilt() {
  const auto& facts = platform::DeviceFacts::Current();
  return facts.SupportsGyroscope() || facts.SupportsAccelerometer();
}
