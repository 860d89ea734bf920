/*
 * Shows a countdown in whole seconds through a label that gets minutes and seconds separately; Set
 * starts it and hiding ends it.
 */
#include "live/fuel_countdown_display.h"

#include <string>

#include "core/behaviour_extensions.h"
#include "engine/world/game_object.h"
#include "text/string_label.h"

void FuelCountdownDisplay::Set(int32_t seconds) {
  secondsLeft = seconds < 0 ? 0 : seconds;
  BehaviourExtensions::ReinvokeRepeating(*this, METHOD_NAME(FuelCountdownDisplay, Tick), 1, 1);
  Refresh();
}

void FuelCountdownDisplay::Tick() {
  if (secondsLeft > 0) --secondsLeft;
  Refresh();
}

void FuelCountdownDisplay::Refresh() {
  // Neither part is padded: 125 seconds gives "2" and "5", and 60 gives "1" and "0".
  if (StringLabel* label = display.Get())
    label->RefreshWithParams({std::to_string(secondsLeft / 60), std::to_string(secondsLeft % 60)});
}

void FuelCountdownDisplay::SetActive(bool active) {
  if (!active) BehaviourExtensions::CancelInvoke(*this, METHOD_NAME(FuelCountdownDisplay, Tick));
  gameObject().SetActive(active);
}
