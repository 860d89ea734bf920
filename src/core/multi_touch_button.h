#pragma once
// A race button that fires an action by name on touch-down, as a timed call
// with delay 0: once per landing finger, on the next round of timed calls,
// never repeated while the finger stays.

#include <string>

#include "core/multi_touchable.h"
#include "engine/world/object.h"

class MultiTouchButton : public MultiTouchable {
 public:
  engine::Ref<engine::Behaviour> control;
  std::string methodToCall;

  void OnTouchDown(engine::Vector2 position) override;
};
