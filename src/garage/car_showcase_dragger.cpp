/*
 * Turns a finger's moves on the stage into drags of the car showcase. The down event records the
 * pointer, a drag hands on the difference since the last one, and the up event lets go.
 */
#include "garage/car_showcase_dragger.h"

#include <cmath>

#include "engine/render/screen.h"
#include "garage/car_showcase.h"
#include "menu/widgets/touch_point.h"

namespace {

constexpr float kReferenceWidth = 1024;
constexpr float kReferenceHeight = 768;

// Reference units per pixel: 2048 pixels against 1024 give 0.5. A size of zero or less gives 1,
// because OnTouchDrag divides by the result.
float ScaleOf(float reference, int pixels) {
  const float scale = pixels > 0 ? reference / static_cast<float>(pixels) : 0;
  return std::abs(scale) < 1e-6f ? 1 : scale;
}

}  // namespace

void CarShowcaseDragger::Awake() {
  screenScale = {ScaleOf(kReferenceWidth, engine::Screen::width()),
                 ScaleOf(kReferenceHeight, engine::Screen::height())};
}

void CarShowcaseDragger::OnTouchDown() {
  Touchable::OnTouchDown();
  lastPointer = touch_point::Current();
  if (CarShowcase* showcase = carShowcase.Get()) showcase->Pressed();
}

void CarShowcaseDragger::OnTouchDrag() {
  Touchable::OnTouchDrag();
  const engine::Vector2 pointer = touch_point::Current();
  if (CarShowcase* showcase = carShowcase.Get())
    showcase->Dragged({(pointer.x - lastPointer.x) / screenScale.x, (pointer.y - lastPointer.y) / screenScale.y});
  // Stored even when the showcase is gone, so a drag covers just the step since the one before.
  lastPointer = pointer;
}

void CarShowcaseDragger::OnTouchUp() {
  Touchable::OnTouchUp();
  if (CarShowcase* showcase = carShowcase.Get()) showcase->Released();
}
