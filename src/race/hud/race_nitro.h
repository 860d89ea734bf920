#pragma once
// The nitro gauge: a needle and a ring for the nitro seconds left. A full
// scale is six seconds, so a car's full tank shows as its share of the dial.
// It moves only while the nitro burns.

#include "engine/world/component.h"
#include "engine/world/object.h"

namespace engine {
class GameObject;
class ParticleSystem;
class SpriteDisplay;
class Transform;
}  // namespace engine
class Car;
class CircularColoredBar;

class RaceNitro : public engine::Behaviour {
 public:
  static constexpr float kFullScaleNitroSeconds = 6;

  // Needle and ring at the car's full tank.
  void SetCar(Car& playerCar);
  void NitroStarted();
  // Needle and ring back to empty.
  void NitroStopped();
  void ToggleAnim(bool on);
  void SetActive(bool active);
  // Needle angle (degrees) for a gauge fraction; not clamped.
  float AngleFor(float fraction) const { return arrowMinAngle + fraction * arrowAngleRange; }

  // Set on the scene.
  engine::Ref<engine::Transform> arrow;
  float arrowMinAngle = 0;
  float arrowMaxAngle = -180;
  float arrowSpeed = 1;
  engine::Ref<CircularColoredBar> nitroBar;
  engine::Ref<engine::ParticleSystem> particles;
  engine::Ref<engine::GameObject> nitroGlow;
  engine::Ref<engine::SpriteDisplay> arrowTrail;

  float arrowAngleRange = 0;
  engine::Ref<Car> car;
  float fullScaleNitroSeconds = kFullScaleNitroSeconds;
  float fullTankFraction = 0;
  // The fraction shown now.
  float shownFraction = 0;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Show(float fraction);
};
