/*
 * Holds the state of lights and of flares that stand alone, as plain values behind getters and
 * setters; nothing here draws or computes lighting. Intensity and range are raised to zero when
 * set below it, while the spot angle, mask and brightness are stored as given. Both component
 * classes hold their flare through a shared pointer, so one Flare can serve several of them, and
 * null means no flare.
 */
#pragma once
// Lights and flare sources (a flare without a light) as state.

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/world/component.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

// The flare picture a light or flare source draws.
struct Flare {
  std::string name;
};

class Light : public Behaviour {
 public:
  LightType type() const { return kind; }
  void SetType(LightType value) { kind = value; }
  Color color() const { return tint; }
  void SetColor(Color value) { tint = value; }
  float intensity() const { return strength; }
  // Negative input is stored as 0: -2 becomes 0, while 0.5 stays 0.5.
  void SetIntensity(float value) { strength = value < 0 ? 0 : value; }
  float range() const { return reach; }
  void SetRange(float value) { reach = value < 0 ? 0 : value; }
  // Full cone angle in degrees.
  float spotAngle() const { return angle; }
  // Not clamped, so a caller that needs a limit must apply it first.
  void SetSpotAngle(float value) { angle = value; }
  LightShadows shadows() const { return shadowMode; }
  void SetShadows(LightShadows value) { shadowMode = value; }
  // Layers lit, one bit per layer (-1: all).
  int cullingMask() const { return mask; }
  void SetCullingMask(int value) { mask = value; }
  std::shared_ptr<Flare> flare() const { return flareHandle; }
  void SetFlare(std::shared_ptr<Flare> value) { flareHandle = std::move(value); }

 private:
  LightType kind = LightType::Point;
  Color tint = Color::White();
  float strength = 1;
  float reach = 10;
  float angle = 30;
  LightShadows shadowMode = LightShadows::None;
  int mask = -1;
  // Null until SetFlare gives one; the holders share ownership of it.
  std::shared_ptr<Flare> flareHandle;
};

class FlareSource : public Behaviour {
 public:
  std::shared_ptr<Flare> flare() const { return flareHandle; }
  void SetFlare(std::shared_ptr<Flare> value) { flareHandle = std::move(value); }
  float brightness() const { return bright; }
  void SetBrightness(float value) { bright = value; }
  Color color() const { return tint; }
  void SetColor(Color value) { tint = value; }

 private:
  std::shared_ptr<Flare> flareHandle;
  float bright = 1;
  Color tint = Color::White();
};

}  // namespace engine
