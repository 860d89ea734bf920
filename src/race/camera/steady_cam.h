#pragma once
// A hand-held shake: every frame while enabled, the transform's local
// position and rotation are its pose at start plus smooth noise scaled per
// axis (world units and degrees).

#include <cstdint>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/world/component.h"

enum class ShakeMode : int32_t { None = 0, Position = 1, Rotation = 2, Dual = 3 };

class SteadyCam : public engine::Behaviour {
 public:
  float positionShakeSpeed = 0.1f;
  engine::Vector3 positionShakeRange{0.1f, 0.1f, 0.1f};
  float rotationShakeSpeed = 0.1f;
  engine::Vector3 rotationShakeRange{4, 4, 4};
  ShakeMode type = ShakeMode::Dual;

  engine::Vector3 startLocalPosition;
  engine::Quaternion startLocalRotation = engine::Quaternion::Identity();

 protected:
  void Start() override;

 private:
  void Update() override;
};
