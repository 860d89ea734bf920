#pragma once
// A driver who shifts as a person does: by the shift light, some reaction
// time after it turns green, not at the gear's shift speed as the AI does.
// The launch is the AI's (inside the perfect window) and so is the nitro,
// fired in the first gear. The career proof races the player's cars with it,
// so that the content is won with human reactions and not only with the
// simulator's perfect shifts.
//
// Its caller steps the car and then the driver, as the race shows the light
// after the frame's steps and a press comes in a later frame.

#include <cstdint>

#include "race/physics/car.h"

class ReactionDriver {
 public:
  explicit ReactionDriver(float reactionSeconds) : reaction(reactionSeconds) {}

  // Back to the start line: no light seen yet.
  void ReturnToStart();
  // After each step of dt seconds: shifts once the light has been green for
  // the reaction time, with the grade the light shows; a gear whose light
  // never turns green (the engine speed jumps past the window) is left the
  // reaction time after it turns late. Fires the nitro in the first gear.
  void Drive(Car& car, float dt);

  float ReactionSeconds() const { return reaction; }

 private:
  float reaction;
  int32_t watchedGear = -1;
  // Seconds since the light turned green in the watched gear; below 0 while
  // it has not.
  float seen = -1;
};
