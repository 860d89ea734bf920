#pragma once
// Opacity and grey level of a material's main colour. A material without a
// main colour is left as it is, silently: effects call these on whatever
// material a model happens to carry.

#include "engine/assets/material.h"

class MaterialExtensions {
 public:
  static void SetAlpha(engine::Material& material, float alpha);
  // (level, level, level) with the alpha kept.
  static void SetGray(engine::Material& material, float level);
};
