#pragma once
// Turns its object about its local z axis at a steady 3.6 × speed degrees a
// second, for ever.

#include "engine/world/component.h"

class SimpleRotator : public engine::Behaviour {
 public:
  float speed = 1;

  // Seconds per whole turn.
  float TurnSeconds() const { return 100 / speed; }

 protected:
  void Start() override;
};
