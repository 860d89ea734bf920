/*
 * Writes a value as text and passes its position between the two bounds to the bar; a missing
 * label or bar is simply skipped.
 */
#include "garage/stat_display.h"

#include <string>

#include "core/helper.h"

void StatDisplay::Set(int32_t value) {
  if (engine::TextLabel* number = valueDisplay.Get()) number->SetText(std::to_string(value));
  SetBarProgress(Helper::ProgressWithinBounds(static_cast<float>(value), static_cast<float>(minValue),
                                              static_cast<float>(maxValue)));
}

void StatDisplay::SetBarProgress(float fraction) {
  if (ColoredBar* live = bar.Get()) live->Set(fraction, 0, 0);
}
