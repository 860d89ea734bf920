#pragma once
// One of a car's figures as a number and a bar scaled between two bounds;
// a value outside them draws a bar shorter than empty or longer than full.

#include <cstdint>

#include "engine/render/text_label.h"
#include "engine/world/component.h"
#include "engine/world/object.h"
#include "menu/displays/colored_bar.h"

class StatDisplay : public engine::Behaviour {
 public:
  engine::Ref<engine::TextLabel> valueDisplay;
  int32_t minValue = 0;
  int32_t maxValue = 100;
  engine::Ref<ColoredBar> bar;

  void SetBounds(int32_t min, int32_t max) {
    minValue = min;
    maxValue = max;
  }
  void Set(int32_t value);
  // With the change an upgrade would make; only a changeable display shows it.
  virtual void Set(int32_t /*value*/, int32_t /*change*/) {}
  void SetBarProgress(float fraction);
};
