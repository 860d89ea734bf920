/*
 * Builds lookup tables from a seed, then reads them without changing them, so equal coordinates
 * give equal noise. Noise blends the gradients at the four corners of a grid cell, and
 * HybridMultifractal sums it at rising frequencies, letting the octaves so far scale the next one.
 */
#include "race/camera/fractal_noise.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

constexpr int kMask = 255;
// Casting to int rounds towards zero, which equals floor only from 0 up, so inputs must stay above
// about -4096. An x of -0.25 becomes 4095.75: cell 255 after the mask, fraction 0.75. As a
// multiple of 256, the shift leaves the cell pattern as it was.
constexpr float kOffset = 4096.0f;

float SCurve(float t) { return t * t * (3.0f - 2.0f * t); }
float Mix(float t, float a, float b) { return a + t * (b - a); }

}  // namespace

FractalNoise::FractalNoise(float h, float lacunarityValue, float octaveCount, float offsetValue, uint32_t seed)
    : lacunarity(lacunarityValue),
      octaves(octaveCount),
      offset(offsetValue),
      weight(std::pow(lacunarityValue, -h)) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> component(-1.0f, 1.0f);
  for (int i = 0; i < kSize; ++i) {
    permutation[static_cast<size_t>(i)] = i;
    float gx = 0;
    float gy = 0;
    // A zero-length gradient cannot be normalised: draw again.
    while (gx * gx + gy * gy < 1e-6f) {
      gx = component(random);
      gy = component(random);
    }
    const float length = std::sqrt(gx * gx + gy * gy);
    gradients[static_cast<size_t>(i)] = {gx / length, gy / length};
  }
  for (int i = kSize - 1; i > 0; --i) {
    const int j = static_cast<int>(random() % kSize);
    std::swap(permutation[static_cast<size_t>(i)], permutation[static_cast<size_t>(j)]);
  }
  // Repeats the start of both tables past 255, so a sum of two indices, at most 255 + 255 = 510,
  // needs no second mask.
  for (int i = 0; i < kSize + 2; ++i) {
    permutation[static_cast<size_t>(kSize + i)] = permutation[static_cast<size_t>(i)];
    gradients[static_cast<size_t>(kSize + i)] = gradients[static_cast<size_t>(i)];
  }
}

float FractalNoise::Noise(float x, float y) const {
  const float tx = x + kOffset;
  const float ty = y + kOffset;
  const int bx0 = static_cast<int>(tx) & kMask;
  const int bx1 = (bx0 + 1) & kMask;
  const int by0 = static_cast<int>(ty) & kMask;
  const int by1 = (by0 + 1) & kMask;
  const float rx0 = tx - static_cast<float>(static_cast<int>(tx));
  const float rx1 = rx0 - 1.0f;
  const float ry0 = ty - static_cast<float>(static_cast<int>(ty));
  const float ry1 = ry0 - 1.0f;

  const int i = permutation[static_cast<size_t>(bx0)];
  const int j = permutation[static_cast<size_t>(bx1)];
  const auto at = [this](int index, float rx, float ry) {
    const auto& g = gradients[static_cast<size_t>(index)];
    return rx * g[0] + ry * g[1];
  };
  const int b00 = permutation[static_cast<size_t>(i + by0)];
  const int b10 = permutation[static_cast<size_t>(j + by0)];
  const int b01 = permutation[static_cast<size_t>(i + by1)];
  const int b11 = permutation[static_cast<size_t>(j + by1)];

  const float sx = SCurve(rx0);
  const float sy = SCurve(ry0);
  const float a = Mix(sx, at(b00, rx0, ry0), at(b10, rx1, ry0));
  const float b = Mix(sx, at(b01, rx0, ry1), at(b11, rx1, ry1));
  return Mix(sy, a, b);
}

float FractalNoise::HybridMultifractal(float x, float y) const {
  float signal = (Noise(x, y) + offset) * weight;
  float runningWeight = signal;
  float result = runningWeight;
  const int whole = static_cast<int>(octaves);
  for (int octave = 1; octave < whole; ++octave) {
    x *= lacunarity;
    y *= lacunarity;
    // Capped at 1 so that high spots cannot amplify the finer octaves without limit, while low
    // spots damp them.
    runningWeight = std::min(runningWeight, 1.0f);
    signal = (Noise(x, y) + offset) * weight;
    runningWeight *= signal;
    result += runningWeight;
  }
  // With 2.5 octaves the first is summed above, the loop adds one more, and half of a third is
  // added here.
  const float remainder = octaves - static_cast<float>(whole);
  if (remainder > 0) {
    x *= lacunarity;
    y *= lacunarity;
    result += remainder * Noise(x, y) * weight;
  }
  return result;
}
