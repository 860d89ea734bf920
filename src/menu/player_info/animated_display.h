#pragma once
// A number that counts towards its new value in a second, from the value on
// screen, while the component is enabled.

#include "engine/world/component.h"
#include "engine/world/object.h"

namespace engine {
class TextLabel;
}


class AnimatedDisplay : public engine::Behaviour {
 public:
  engine::Ref<engine::TextLabel> display;
  int shownValue = 0;
  int fromValue = 0;
  int toValue = 0;
  float progress = 1;
  bool startEnabled = false;
  // Progress per second: a count takes a second.
  float rate = 1;

  void SetAnimated(int value);
  void SetImmediate(int value);
  void Refresh();
  void StopAnimation();
  bool IsCounting() const { return enabled(); }

 protected:
  void Awake() override { SetEnabled(startEnabled); }
  void Update() override;
};

