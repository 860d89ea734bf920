#pragma once
// The results screen's drive of a box-built model: the car comes in side-on
// from its own edge of the screen ("_L" from the left, "_R" from the right),
// brakes to a stop in its place with its nose dipping, and its wheels turn
// with the road. One animator on the model, one on the body group and one on
// each wheel; each starts in a still state, so the model stands as built
// wherever else it is shown. The root's drive raises "StartedBraking" as
// the brakes go on and "StartedBraking2" as the car stops.

class CarModel;

namespace car_model_drive {

// Model units from the car's place in its box to its start, off the screen.
inline constexpr float kDriveIn = 14;
// Seconds: the run in at full speed, then the braking to the stop.
inline constexpr float kCruise = 1.1f;
inline constexpr float kBraking = 0.6f;

void AddDriveStates(CarModel& model, float wheelRadius);

}  // namespace car_model_drive
