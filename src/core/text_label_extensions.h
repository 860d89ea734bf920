#pragma once

#include "engine/render/text_mesh.h"

class TextLabelExtensions {
 public:
  // The label's colour keeps red, green and blue and takes the alpha.
  static void SetAlpha(engine::TextMesh& label, float alpha);
};
