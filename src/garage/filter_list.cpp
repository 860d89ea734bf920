#include "garage/filter_list.h"

#include <cmath>

#include "core/helper.h"
#include "engine/math/scalar.h"

namespace math = engine::math;

void FilterList::Pressed(engine::Vector2 pointer) {
  CyclicHorizontalList::Pressed(pointer);
  pressElement = currentElement;
  pressCoord = GetElementCoord(pressElement);
}

int FilterList::WrapDistance(int a, int b) const { return Helper::CyclicDistance(a, b, Count() - 1); }

float FilterList::PressedCoord() const { return pressCoord ? *pressCoord : GetElementCoord(pressElement); }

void FilterList::ApplyMove() {
  // The distance between neighbouring items, gap included, so a strip with
  // gaps can still come to rest on a neighbour.
  const float step = elementLength + offset;
  if (singleSwipeElementLimitEnabled) {
    const float pressed = PressedCoord();
    if (pressed < position - step)
      position = math::Lerp(position, pressed + step, kPullBack);
    else if (pressed > position + step)
      position = math::Lerp(position, pressed - step, kPullBack);
  }
  // Both fall to their far values from half an item (highlight) or one
  // item (scale) away; a strip without spacing only shows its centre.
  const float halfStep = 0.5f * step;
  if (engine::SpriteDisplay* highlight = underlay.Get()) {
    const float away = std::abs(position - GetElementCoord(currentElement));
    engine::Color tint = highlight->color();
    tint.a = halfStep > 0 ? math::Clamp01(1 - away / halfStep) : (away == 0 ? 1.0f : 0.0f);
    highlight->SetColor(tint);
  }
  for (int i = 0; i < Count(); ++i) {
    engine::Transform* item = items[static_cast<size_t>(i)].Get();
    if (!item) continue;
    const float away = std::abs(position - GetElementCoord(i));
    const float t = step > 0 ? math::Clamp01(away / step) : (away == 0 ? 0.0f : 1.0f);
    const float scale = kCentreScale - kScaleDrop * t;
    item->SetLocalScale({scale, scale, scale});
  }
  CyclicHorizontalList::ApplyMove();
}

void FilterList::AutoChangeCurrentElement(int index) {
  if (singleSwipeElementLimitEnabled && WrapDistance(index, pressElement) > 1) return;
  CyclicHorizontalList::AutoChangeCurrentElement(index);
}
