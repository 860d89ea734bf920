#pragma once
// Flickering lights for a backdrop: a garage light that blinks off twice in
// each spell of 10 to 19 s, neon signs that stutter now and then, each on its
// own, and a window light that goes out for half a minute at a time. Nothing
// runs until a routine is started by name; each then goes on for ever.

#include <cstddef>
#include <vector>

#include "engine/world/component.h"
#include "engine/world/game_object.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "engine/world/routine.h"

class MainPicFlasher : public engine::Behaviour {
 public:
  CALLABLE_METHODS(MainPicFlasher, engine::Behaviour, GarageLight, NeonLights, WindowLight)

  engine::Routine GarageLight();
  // One independent flicker per neon light.
  engine::Routine NeonLights();
  engine::Routine WindowLight();

  engine::Ref<engine::GameObject> garageLight;
  std::vector<engine::Ref<engine::GameObject>> neonLights;
  engine::Ref<engine::GameObject> windowLight;

 private:
  struct Switch {
    float at;
    bool on;
  };
  // Runs the switches (sorted by time) on the object, then waits until `length`.
  engine::Routine Sequence(engine::Ref<engine::GameObject> light, std::vector<Switch> switches, float length);
  engine::Routine NeonLight(size_t index);
};
