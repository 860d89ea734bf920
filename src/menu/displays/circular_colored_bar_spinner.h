#pragma once
// A waiting animation on a ring gauge: the ring turns 60 degrees a second
// (at speed 1) while its coloured arcs chase round, one cycle every
// 4 / speed seconds.

#include "engine/world/component.h"
#include "engine/world/object.h"

class CircularColoredBar;

class CircularColoredBarSpinner : public engine::Behaviour {
 public:
  engine::Ref<CircularColoredBar> bar;
  float phase = 0;
  float speed = 1;

  // The gauge's four thresholds for a phase; a phase past the cycle starts
  // it again at 0.
  struct Thresholds {
    float t1, t2, t3, t4;
  };
  static Thresholds ForPhase(float& phase);
  // One frame of `seconds`.
  void Step(float seconds);

 protected:
  void Awake() override;
  void Update() override;
};
