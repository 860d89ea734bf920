#pragma once
// A ring split into three coloured arcs by four thresholds in 0..1 of its arc:
// colour i fills thresholds[i]..thresholds[i + 1].

#include <algorithm>
#include <array>

#include "engine/math/color.h"
#include "engine/world/component.h"

class CircularColoredBar : public engine::Component {
 public:
  void SetThresholds(float a, float b, float c, float d) { thresholds = {a, b, c, d}; }
  // Four fractions of the arc from baseStart to baseEnd, each clamped to 0..1.
  void Set(float a, float b, float c, float d) {
    thresholds = {Along(a), Along(b), Along(c), Along(d)};
  }
  // The two-threshold form: the arc is filled from a to b of the span.
  void Set(float a, float b) { thresholds = {Along(a), Along(b), 1, 1}; }
  void SetColors(engine::Color first, engine::Color second, engine::Color third) {
    colors = {first, second, third};
  }

  // The arc's start and end in the ring's own units.
  float baseStart = 0;
  float baseEnd = 1;
  std::array<float, 4> thresholds{0, 0, 0, 1};
  std::array<engine::Color, 3> colors{};

 private:
  float Along(float fraction) const { return baseStart + (baseEnd - baseStart) * std::clamp(fraction, 0.0f, 1.0f); }
};
