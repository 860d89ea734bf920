#pragma once
// The stand-in body of a racing car that has no model of its own: a painted
// shell, lights and dust. At its start it takes the paint the race chose for
// its car; every frame it tells its dust how far the finish is, as a car
// model does. A car that did get a model hides the stand-in.

#include <vector>

#include "engine/render/renderer.h"
#include "engine/world/component.h"
#include "engine/world/object.h"
#include "race/effects/particle_life_time.h"
#include "race/effects/particle_life_time_wheel.h"

class Car;
class RaceControl;

class RaceCarBody : public engine::Behaviour {
 public:
  engine::Ref<RaceControl> control;
  engine::Ref<Car> car;
  // The renderers that take the car's paint.
  std::vector<engine::Ref<engine::Renderer>> paint;
  engine::Ref<ParticleLifeTime> mainDust;
  std::vector<engine::Ref<ParticleLifeTimeWheel>> wheelDust;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Paint();
  void FeedDust();
};
