#pragma once

#include "engine/render/text_label.h"

class TextLabelExtensions {
 public:
  // The label's colour keeps red, green and blue and takes the alpha.
  static void SetAlpha(engine::TextLabel& label, float alpha);
};
