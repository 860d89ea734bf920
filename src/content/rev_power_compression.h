#pragma once
// Compression of an engine power: powers between `start` and `end` map
// linearly onto start..target. The game data carries two of these; the car
// takes one for its revving power before the start.

struct RevPowerCompression {
  // All four 0.
  RevPowerCompression() = default;
  RevPowerCompression(float start, float end, float target) : start(start), end(end), target(target) {
    Refresh();
  }

  // factor = (target - start) / (end - start); 0 for an empty band, which
  // leaves every power above start at start rather than at NaN.
  void Refresh() { factor = end == start ? 0.0f : (target - start) / (end - start); }

  float start = 0;
  float end = 0;
  float target = 0;
  float factor = 0;
};
