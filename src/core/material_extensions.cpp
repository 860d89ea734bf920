/*
 * Changes the main colour by writing back a whole colour in which the untouched part, alpha or
 * RGB, is carried over.
 */
#include "core/material_extensions.h"

void MaterialExtensions::SetAlpha(engine::Material& material, float alpha) {
  if (!material.HasProperty(engine::Material::kColor)) return;
  engine::Color color = material.color();
  color.a = alpha;
  material.SetColor(color);
}

void MaterialExtensions::SetGray(engine::Material& material, float level) {
  if (!material.HasProperty(engine::Material::kColor)) return;
  material.SetColor({level, level, level, material.color().a});
}
