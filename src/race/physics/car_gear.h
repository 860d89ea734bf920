#pragma once
// A gear as a racing car uses it: integer engine-speed thresholds cut from the
// engine profile, and the grading of a shift by the window the engine speed is in.

#include <cstdint>

#include "content/engine_profile.h"

enum class ShiftType : int32_t {
  VeryEarly = 0,
  Early1 = 1,
  Early2 = 2,
  Early3 = 3,
  Good = 4,
  Perfect = 5,
  Late = 6,
};

struct CarGear {
  CarGear() = default;
  CarGear(int32_t minRPM, int32_t earlyRPM, int32_t goodRPM, int32_t perfectRPM,
          int32_t perfectMaxRPM, int32_t maxRPM, float minSpeed, float maxSpeed)
      : minRPM(minRPM),
        earlyRPM(earlyRPM),
        goodRPM(goodRPM),
        perfectRPM(perfectRPM),
        perfectMaxRPM(perfectMaxRPM),
        maxRPM(maxRPM),
        minSpeed(minSpeed),
        maxSpeed(maxSpeed) {}

  // Takes the band and the window engine speeds of one profile gear.
  void SetData(const GearData& data);
  void SetSpeeds(int32_t min, int32_t max);
  // Scales the perfect window about its centre (halves round to even); the
  // good window then ends just below it.
  void ScalePerfect(float factor);

  // The grade of a shift made at engine speed `rpm` out of this gear: the
  // first window, from the bottom, whose upper bound is above `rpm`. The three
  // early windows split earlyRPM..goodRPM at a third and two thirds; when that
  // span is empty they are empty too.
  ShiftType GetShiftType(float rpm) const;

  friend bool operator==(const CarGear&, const CarGear&) = default;

  int32_t minRPM = 0;
  int32_t earlyRPM = 0;
  int32_t goodRPM = 0;
  int32_t perfectRPM = 0;
  // Exclusive end of the perfect window; above it the engine over-revs.
  int32_t perfectMaxRPM = 0;
  // The limiter.
  int32_t maxRPM = 0;
  float minSpeed = 0;
  float maxSpeed = 0;
};
