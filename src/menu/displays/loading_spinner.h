#pragma once
// A waiting animation: its part turns a full circle every 0.3 s, for ever.

#include "engine/world/component.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"

class LoadingSpinner : public engine::Behaviour {
 public:
  static constexpr float kTurnSeconds = 0.3f;

  engine::Ref<engine::Transform> down;

 protected:
  void Start() override;
};
