#pragma once
// The engine sound of a racing car. For now it keeps what the car asks of it
// (the engine speed every step, the one-shot sounds by count); the sounds
// themselves play once the audio sources and the engine event are wired.

#include <cstdint>

#include "engine/world/component.h"

class CarAudio : public engine::Behaviour {
 public:
  // With the car's nitro stage.
  void Init(int32_t nitroLevel, bool startEngine);
  void SetRPM(float rpm) { targetRpm = rpm; }
  void PlayGearShift() { ++gearShiftCount; }
  void PlayExhaust() { ++exhaustCount; }
  void PlayWheelspin2() { ++wheelspinCount; }
  void StartNitro() { ++nitroCount; }
  void SpawnSiren() { ++sirenCount; }

  // The car writes it every step.
  float targetRpm = 1000;

  int32_t nitroLevel = 0;
  bool engineStarted = false;
  int32_t initCount = 0;
  int32_t gearShiftCount = 0;
  int32_t exhaustCount = 0;
  int32_t wheelspinCount = 0;
  int32_t nitroCount = 0;
  int32_t sirenCount = 0;
};
