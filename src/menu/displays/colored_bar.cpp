/*
 * Lays three bars end to end along x, sized and placed from the main bar's initial scale and
 * position.
 */
#include "menu/displays/colored_bar.h"

#include "core/transform_extensions.h"

void ColoredBar::Init() {
  if (initialised || !mainBar) return;
  // Taken once, before Set rescales the main bar.
  initialScale = mainBar->localScale();
  initialLocalPosition = mainBar->localPosition();
  initialised = true;
}

void ColoredBar::Set(float a, float b, float c) {
  Init();
  const float s = initialScale.x, p = initialLocalPosition.x;
  if (engine::Transform* bar = mainBar.Get()) bar->SetLocalScale({s * a, initialScale.y, initialScale.z});
  if (engine::Transform* bar = secondaryBar.Get()) {
    TransformExtensions::SetLocalPositionX(*bar, p + s * a);
    bar->SetLocalScale({s * b, initialScale.y, initialScale.z});
  }
  if (engine::Transform* bar = tertiaryBar.Get()) {
    // With s at 2, a at 0.5 and b at 0.25, this bar starts at p + 1.5.
    TransformExtensions::SetLocalPositionX(*bar, p + (a + b) * s);
    bar->SetLocalScale({s * c, initialScale.y, initialScale.z});
  }
}
