#pragma once
// One racer's progress down the strip: an indicator slides from start to end
// and a bar grows to its full length. The HUD clamps the progress it passes;
// the bar itself stretches with whatever it is given.

#include "engine/math/color.h"
#include "engine/world/component.h"
#include "engine/world/object.h"

namespace engine {
class Transform;
}  // namespace engine

class RaceProgressBar : public engine::Behaviour {
 public:
  void Set(float progress);
  // The colour of the bar's own material.
  void SetBarColor(engine::Color color);
  void SetActive(bool active);

  // Set on the scene.
  engine::Ref<engine::Transform> indicator;
  engine::Ref<engine::Transform> bar;
  float start = 0;
  float end = 1;
  float maxBarLength = 1;
  bool initialised = false;

 protected:
  void Awake() override;
};
