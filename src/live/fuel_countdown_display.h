#pragma once
// The seconds to the next free fuel unit, counted down once a second while
// shown. The label's text takes the minutes and the seconds as its two
// parameters, so each language lays the time out its own way. It stays at 0
// once there; the screen that shows it refreshes itself when the unit comes.

#include <cstdint>

#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"

class StringLabel;

class FuelCountdownDisplay : public engine::Behaviour {
  CALLABLE_METHODS(FuelCountdownDisplay, engine::Behaviour, Tick)

 public:
  engine::Ref<StringLabel> display;
  int32_t secondsLeft = 0;

  // Starts at that many seconds (none below 0), ticking from a second on.
  void Set(int32_t seconds);
  void Tick();
  void Refresh();
  // Hiding also stops the ticks.
  void SetActive(bool active);
};
