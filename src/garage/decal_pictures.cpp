#include "garage/decal_pictures.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>

namespace decal_pictures {
namespace {

// A car's side is about seven times as long as it is high.
constexpr float kSideAspect = 7;

float Triangle(float x) { return 2 * std::fabs(2 * (x - std::floor(x + 0.5f))) - 1; }

// Whether the picture is covered at (u, v), v up from the bottom; each shape
// is drawn in the side's own fractions (s along it from the front, t up it)
// through its placement in the catalogue.
bool Stripes(float, float v) { return (v > 0.52f && v < 0.68f) || (v > 0.74f && v < 0.82f); }

bool Checker(float u, float v) {
  return (static_cast<int>(u * 28) + static_cast<int>(v * 4)) % 2 == 0;
}

// Placed at u = s / 2 + 0.5, v = t / 2: a disc with a bar cut out of it.
bool Number(float u, float v) {
  if (u < 0.5f || v > 0.5f) return false;
  const float ds = ((u - 0.5f) * 2 - 0.5f) * kSideAspect, dt = v * 2 - 0.5f;
  const bool disc = ds * ds + dt * dt < 0.38f * 0.38f;
  const bool bar = std::fabs(ds) < 0.06f && std::fabs(dt) < 0.24f;
  return disc && !bar;
}

// Placed at v = t / 2 + 0.25: a zigzag along the whole side.
bool Lightning(float u, float v) {
  if (v < 0.25f || v > 0.75f) return false;
  const float t = (v - 0.25f) * 2;
  return std::fabs(t - (0.5f + 0.3f * Triangle(u * 5))) < 0.09f;
}

// Placed at u = s + 0.25 (wrapping), v = t / 8 + 0.5: tongues from the front
// reaching back about half the side.
bool Flames(float u, float v) {
  if (v < 0.5f || v > 0.625f) return false;
  const float t = (v - 0.5f) * 8;
  const float s = u >= 0.25f ? u - 0.25f : u + 0.75f;
  if (t < 0.1f || t > 0.9f) return false;
  return s < 0.3f + 0.25f * std::fabs(std::sin(t * std::numbers::pi_v<float> * 2.5f));
}

}  // namespace

engine::Texture Draw(std::string_view name, int size) {
  bool (*covered)(float, float) = nullptr;
  if (name == "stripes") covered = Stripes;
  if (name == "flames") covered = Flames;
  if (name == "checker") covered = Checker;
  if (name == "lightning") covered = Lightning;
  if (name == "number") covered = Number;
  engine::Texture picture{std::string(name), size, size};
  picture.pixels.assign(static_cast<size_t>(size) * static_cast<size_t>(size), engine::ByteColor{255, 255, 255, 0});
  if (!covered) return picture;
  for (int row = 0; row < size; ++row)
    for (int column = 0; column < size; ++column) {
      const float u = (static_cast<float>(column) + 0.5f) / static_cast<float>(size);
      const float v = 1 - (static_cast<float>(row) + 0.5f) / static_cast<float>(size);
      if (covered(u, v)) picture.pixels[static_cast<size_t>(row) * static_cast<size_t>(size) + static_cast<size_t>(column)].a = 255;
    }
  return picture;
}

}  // namespace decal_pictures
