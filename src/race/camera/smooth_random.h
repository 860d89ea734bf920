#pragma once
// Smooth noise that follows game time: what the camera shakes draw from.
// Every caller shares one noise generator, made on first use.

#include "engine/math/vector3.h"

class SmoothRandom {
 public:
  // Three channels of smooth noise centred on 0; the same within a frame for
  // the same speed, changing continuously as scaled game time runs.
  static engine::Vector3 GetVector3(float speed);
};
