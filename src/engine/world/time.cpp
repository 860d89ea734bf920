/*
 * Advances both clocks once per frame: 0.1 s at scale 0.5 adds 0.1 unscaled and 0.05 scaled;
 * negative steps count as 0.
 */
#include "engine/world/time.h"

namespace engine {

void Time::BeginFrame(float unscaledDt) {
  if (unscaledDt < 0) unscaledDt = 0;
  ++frames;
  frameScale = scale;
  unscaledDelta = unscaledDt;
  delta = unscaledDt * frameScale;
  unscaledTotal += unscaledDt;
  scaledTotal += delta;
}

void Time::Reset() {
  delta = unscaledDelta = 0;
  scaledTotal = unscaledTotal = 0;
  frames = 0;
  scale = frameScale = 1;
}

}  // namespace engine
