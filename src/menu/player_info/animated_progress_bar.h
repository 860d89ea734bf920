#pragma once
// A bar that fills towards its new value in a second, scaled along x from
// its full scale; a value above 1 passes that many whole bars, wrapping to
// empty each time (a level gained while the bar filled).

#include "engine/math/vector3.h"
#include "engine/world/component.h"
#include "engine/world/object.h"

namespace engine {
class Transform;
}

class AnimatedProgressBar : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> bar;
  engine::Vector3 fullScale{1, 1, 1};
  bool initialised = false;
  float shownValue = 0;
  float fromValue = 0;
  float toValue = 0;
  float progress = 1;
  bool startEnabled = false;
  float rate = 1;

  void Init();
  void SetImmediate(float value);
  void SetAnimated(float value);
  void Refresh();
  void StopAnimation(bool force);
  bool IsFilling() const { return enabled(); }

 protected:
  // Idle unless told to start; the full scale is taken once the bar is set.
  void Awake() override { SetEnabled(startEnabled); }
  void Start() override { Init(); }
  void Update() override;
};
