#pragma once
// A ring split into three coloured arcs by four thresholds in 0..1 of its arc:
// colour i fills thresholds[i]..thresholds[i + 1].

#include <array>

#include "engine/math/color.h"
#include "engine/world/component.h"

class CircularColoredBar : public engine::Component {
 public:
  void SetThresholds(float a, float b, float c, float d) { thresholds = {a, b, c, d}; }
  void SetColors(engine::Color first, engine::Color second, engine::Color third) {
    colors = {first, second, third};
  }

  std::array<float, 4> thresholds{0, 0, 0, 1};
  std::array<engine::Color, 3> colors{};
};
