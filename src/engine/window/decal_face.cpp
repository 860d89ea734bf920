/*
 * Resamples a decal by nearest texel: each output texel's centre becomes a face fraction, is
 * scaled, offset and wrapped, then picks one source texel.
 */
#include "engine/window/decal_face.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {
namespace {

// Floor keeps negative offsets repeating in step: -0.25 gives 0.75.
float Wrap(float value) { return value - std::floor(value); }

}  // namespace

Texture PlaceDecal(const Texture& decal, Vector4 placement, int width, int height) {
  Texture placed{decal.name + "@side", 0, 0};
  if (!decal.HasPixels() || width <= 0 || height <= 0) return placed;
  placed.width = width;
  placed.height = height;
  placed.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int row = 0; row < height; ++row) {
    // Row 0 is the top: at height 4 its t is 0.875.
    const float t = 1 - (static_cast<float>(row) + 0.5f) / static_cast<float>(height);
    // Decal rows count down from its top; t and its v count up.
    const float v = Wrap(t * placement.w + placement.y);
    // When v is 0, (1 - v) × height is one past the last row; the clamp brings it back.
    const int sourceRow = std::clamp(static_cast<int>((1 - v) * static_cast<float>(decal.height)), 0, decal.height - 1);
    for (int column = 0; column < width; ++column) {
      const float s = (static_cast<float>(column) + 0.5f) / static_cast<float>(width);
      const float u = Wrap(s * placement.z + placement.x);
      // A tiny negative input can round up to 1 in Wrap, hence the clamp.
      const int sourceColumn = std::clamp(static_cast<int>(u * static_cast<float>(decal.width)), 0, decal.width - 1);
      placed.pixels[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column)] =
          decal.pixels[static_cast<size_t>(sourceRow) * static_cast<size_t>(decal.width) + static_cast<size_t>(sourceColumn)];
    }
  }
  return placed;
}

}  // namespace engine
