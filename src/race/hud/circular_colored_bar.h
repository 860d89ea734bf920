#pragma once
// A ring split into three coloured arcs by four thresholds in 0..1 of its arc:
// colour i fills thresholds[i]..thresholds[i + 1]. The window draws sprites,
// not ring shaders, so the ring keeps a row of small sprite segments laid out
// along its arc and recolours them whenever its thresholds or colours change.

#include <algorithm>
#include <array>
#include <vector>

#include "engine/math/color.h"
#include "engine/world/component.h"
#include "engine/world/object.h"

namespace engine {
class SpriteDisplay;
}

class CircularColoredBar : public engine::Component {
 public:
  // Where the segments go: `count` segments from local Z angle `startAngle`
  // (ring unit baseStart) to `endAngle` (baseEnd), degrees, the way a needle
  // turned about Z points; `radius` and `thickness` in local units.
  struct Layout {
    int32_t count = 0;
    float radius = 1;
    float thickness = 0.1f;
    float startAngle = 0;
    float endAngle = -360;
    // Share of each segment's arc it fills, so neighbours show a seam.
    float fill = 0.8f;
    int32_t sortingOrder = 0;
  };

  void SetThresholds(float a, float b, float c, float d) {
    thresholds = {a, b, c, d};
    Recolor();
  }
  // Four fractions of the arc from baseStart to baseEnd, each clamped to 0..1.
  void Set(float a, float b, float c, float d) { SetThresholds(Along(a), Along(b), Along(c), Along(d)); }
  // The two-threshold form: the arc is filled from a to b of the span.
  void Set(float a, float b) { SetThresholds(Along(a), Along(b), 1, 1); }
  void SetColors(engine::Color first, engine::Color second, engine::Color third) {
    colors = {first, second, third};
    Recolor();
  }

  // Makes the segments as children of this object (once; a second call lays
  // out afresh) and colours them.
  void BuildSegments(const Layout& layout);
  // The colour a segment at ring unit `at` shows: the colour whose span holds
  // it laid over backColor; backColor alone outside the thresholds.
  engine::Color ColorAt(float at) const;
  // Ring unit of segment `index`'s middle.
  float SegmentUnit(size_t index) const;
  const std::vector<engine::Ref<engine::SpriteDisplay>>& Segments() const { return segments; }

  // The arc's start and end in the ring's own units.
  float baseStart = 0;
  float baseEnd = 1;
  std::array<float, 4> thresholds{0, 0, 0, 1};
  std::array<engine::Color, 3> colors{};
  // Under the three colours: what a transparent colour lets through.
  engine::Color backColor{0, 0, 0, 0};

 private:
  float Along(float fraction) const { return baseStart + (baseEnd - baseStart) * std::clamp(fraction, 0.0f, 1.0f); }
  void Recolor();
  std::vector<engine::Ref<engine::SpriteDisplay>> segments;
};
