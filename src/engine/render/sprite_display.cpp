#include "engine/render/sprite_display.h"

namespace engine {

Vector2 SpriteDisplay::size() const {
  if (mode == SpriteFill::Simple) return spriteHandle ? spriteHandle->WorldSize() : Vector2::Zero();
  return drawSize;
}

Bounds SpriteDisplay::LocalBounds() const {
  const Vector2 drawn = size();
  const Vector2 pivot = spriteHandle ? spriteHandle->pivot : Vector2{0.5f, 0.5f};
  // The pivot sits at the object's origin; flipping mirrors the picture about it.
  float left = -pivot.x * drawn.x, bottom = -pivot.y * drawn.y;
  if (flipHorizontal) left = -(drawn.x + left);
  if (flipVertical) bottom = -(drawn.y + bottom);
  return Bounds::MinMax({left, bottom, 0}, {left + drawn.x, bottom + drawn.y, 0});
}

}  // namespace engine
