/*
 * Reads the label's colour, replaces its alpha and writes it back.
 */
#include "core/device/text_label_extensions.h"

void TextLabelExtensions::SetAlpha(engine::TextLabel& label, float alpha) {
  engine::Color color = label.color();
  color.a = alpha;
  label.SetColor(color);
}
