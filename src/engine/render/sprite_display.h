#pragma once
// Draws one sprite, tinted by its own colour (separate from the material's).

#include <memory>

#include "engine/math/color.h"
#include "engine/render/renderer.h"
#include "engine/assets/sprite.h"
#include "engine/math/vector2.h"

namespace engine {

enum class SpriteFill { Simple = 0, Sliced = 1, Tiled = 2 };

class SpriteDisplay : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite() const { return spriteHandle; }
  void SetSprite(std::shared_ptr<Sprite> value) { spriteHandle = std::move(value); }
  Color color() const { return tint; }
  void SetColor(Color value) { tint = value; }
  bool flipX() const { return flipHorizontal; }
  void SetFlipX(bool value) { flipHorizontal = value; }
  bool flipY() const { return flipVertical; }
  void SetFlipY(bool value) { flipVertical = value; }
  SpriteFill fillMode() const { return mode; }
  void SetFillMode(SpriteFill value) { mode = value; }

  // Simple mode draws the sprite at its own size; sliced and tiled modes draw
  // at the size set here (which starts as zero until set).
  Vector2 size() const;
  void SetSize(Vector2 value) { drawSize = value; }

  // The drawn rectangle around the sprite's pivot, z extent 0.
  Bounds LocalBounds() const override;

 private:
  std::shared_ptr<Sprite> spriteHandle;
  Color tint = Color::White();
  bool flipHorizontal = false;
  bool flipVertical = false;
  SpriteFill mode = SpriteFill::Simple;
  Vector2 drawSize;
};

}  // namespace engine
