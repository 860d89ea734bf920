/*
 * Makes the marker a sibling of the chosen pin and follows that pin on each Update. SetItem
 * restarts the bob clock and takes over the pin's scale; RefreshPosition does the placing and does
 * nothing once the pin is gone.
 */
#include "map/pages/chosen_race_indicator.h"

#include <cmath>

#include "engine/world/game_object.h"
#include "engine/world/time.h"

namespace {

float Now() { return static_cast<float>(engine::Time::time()); }

}  // namespace

void ChosenRaceIndicator::Init() {
  // The base values must be read before SetItem first scales the marker; a second reading would
  // multiply the scales.
  if (initialised) return;
  initialised = true;
  cachedTransform = &transform();
  baseScale = transform().localScale();
  if (engine::Transform* shade = shadow.Get()) {
    shadowBaseY = shade->localPosition().y;
    shadowBaseScale = shade->localScale();
  }
}

void ChosenRaceIndicator::SetItem(engine::Transform& pin) {
  Init();
  selectTime = Now();
  target = &pin;
  transform().SetParent(pin.parent(), false);
  targetScale = pin.localScale().x;
  transform().SetLocalScale(baseScale * targetScale);
  RefreshPosition();
}

void ChosenRaceIndicator::RefreshPosition() {
  engine::Transform* pin = target.Get();
  if (!pin) return;
  // A pin at y 100 with scale 0.8 puts the marker at 100 + 50 × 0.8 = 140.
  const engine::Vector3 p = pin->localPosition() + offset * targetScale;
  const engine::Vector3 local = transform().localPosition();
  transform().SetLocalPosition({p.x, p.y, local.z});
  engine::Transform* shade = shadow.Get();
  if (!shade) return;
  const float w = std::sin(BobSpeed * (Now() - selectTime));
  const engine::Vector3 shadeLocal = shade->localPosition();
  // Dividing by the marker's own scale keeps the travel at 10 units of the marker's parent: at
  // scale 0.5 the local travel is 20.
  shade->SetLocalPosition({shadeLocal.x, shadowBaseY - ShadowTravel * w / (baseScale.y * targetScale), shadeLocal.z});
  shade->SetLocalScale(shadowBaseScale * (1 - ShadowBreath * w));
}

void ChosenRaceIndicator::Update() {
  if (target) RefreshPosition();
}
