#pragma once
// Fades: change the opacity and keep the colour.

#include "engine/render/renderer.h"
#include "engine/render/sprite_display.h"

class RendererExtensions {
 public:
  static void SetSpriteAlpha(engine::SpriteDisplay& renderer, float alpha);
  // On the renderer's own material (made on first use), never the shared one.
  static void SetMaterialAlpha(engine::Renderer& renderer, float alpha);
};
