/*
 * Fades by reading the current colour, replacing its alpha and writing the whole colour back, to a
 * sprite or to a renderer's material.
 */
#include "core/device/renderer_extensions.h"

void RendererExtensions::SetSpriteAlpha(engine::SpriteDisplay& renderer, float alpha) {
  engine::Color color = renderer.color();
  color.a = alpha;
  renderer.SetColor(color);
}

void RendererExtensions::SetMaterialAlpha(engine::Renderer& renderer, float alpha) {
  const auto material = renderer.material();
  engine::Color color = material->color();
  color.a = alpha;
  material->SetColor(color);
}
