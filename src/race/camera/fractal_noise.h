#pragma once
// Smooth noise for the camera shakes: 2D gradient noise (256-entry
// permutation and gradient tables, 3t² − 2t³ smoothing, coordinates offset by
// 4096) summed as a hybrid multifractal. The tables are filled from one draw
// of the game's random source, so the shake differs from run to run but a
// seeded test repeats.

#include <array>
#include <cstdint>

class FractalNoise {
 public:
  // h: the fractal increment; octaves may carry a fraction, which adds that
  // share of one more octave.
  FractalNoise(float h, float lacunarity, float octaves, float offset, uint32_t seed);

  // The multifractal sum at (x, y).
  float HybridMultifractal(float x, float y) const;
  // One octave of gradient noise, about −1..1, 0 on every whole point.
  float Noise(float x, float y) const;

 private:
  static constexpr int kSize = 256;
  std::array<int, kSize * 2 + 2> permutation{};
  std::array<std::array<float, 2>, kSize * 2 + 2> gradients{};
  float lacunarity;
  float octaves;
  float offset;
  // Every octave has the same weight.
  float weight;
};
