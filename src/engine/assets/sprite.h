#pragma once
// A sprite: a region of a texture with a pivot, as a named handle.

#include <memory>
#include <string>

#include "engine/math/rect.h"
#include "engine/assets/texture.h"
#include "engine/math/vector2.h"

namespace engine {

struct Sprite {
  std::string name;
  // Region of the texture in pixels.
  Rect rect;
  std::shared_ptr<Texture> texture;
  // Normalised within rect: (0.5, 0.5) is the centre.
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;

  // World size at scale 1; zero when pixelsPerUnit is not positive.
  Vector2 WorldSize() const {
    if (pixelsPerUnit <= 0) return Vector2::Zero();
    return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit};
  }
};

}  // namespace engine
