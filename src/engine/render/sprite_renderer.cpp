#include "engine/render/sprite_renderer.h"

namespace engine {

Vector2 SpriteRenderer::size() const {
  if (mode == SpriteDrawMode::Simple) return spriteHandle ? spriteHandle->WorldSize() : Vector2::Zero();
  return drawSize;
}

Bounds SpriteRenderer::LocalBounds() const {
  const Vector2 drawn = size();
  const Vector2 pivot = spriteHandle ? spriteHandle->pivot : Vector2{0.5f, 0.5f};
  // The pivot sits at the object's origin; flipping mirrors the picture about it.
  float left = -pivot.x * drawn.x, bottom = -pivot.y * drawn.y;
  if (flipHorizontal) left = -(drawn.x + left);
  if (flipVertical) bottom = -(drawn.y + bottom);
  return Bounds::MinMax({left, bottom, 0}, {left + drawn.x, bottom + drawn.y, 0});
}

}  // namespace engine
