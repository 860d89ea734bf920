#pragma once
// What a racing car tells its sound. The sound belongs to the race's audio
// (race/audio/car_audio.h implements this); the car only needs these calls,
// so its physics runs, and is tested, without any audio.

#include <cstdint>

#include "engine/world/component.h"

class ICarSound : public engine::Behaviour {
 public:
  // With the car's nitro stage; with `startEngine` the engine note starts too.
  virtual void Init(int32_t nitroLevel, bool startEngine) = 0;
  virtual void PlayGearShift() = 0;
  // The pop once a gear change has gone through.
  virtual void PlayExhaust() = 0;
  // The launch's wheelspin.
  virtual void PlayWheelspin2() = 0;
  virtual void StartNitro() = 0;
  // A police car's siren.
  virtual void SpawnSiren() = 0;

  // The engine speed the engine note follows; the car writes it every step
  // (a plain field: the step makes no call for it).
  float targetRpm = 1000;
};
