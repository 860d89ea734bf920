#pragma once
// A delivery's countdown with the premium price of skipping it; the seconds
// count down once a second while the group shows. The skip button's press
// reaches the screen by name: "SkipDeliveryAction" on `control`.

#include <cstdint>

#include "engine/render/text_label.h"
#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "live/price_button.h"

class DeliveryButtonGroup : public engine::Behaviour {
  CALLABLE_METHODS(DeliveryButtonGroup, engine::Behaviour, Tick, SkipDeliveryAction)

 public:
  engine::Ref<engine::Behaviour> control;
  engine::Ref<PriceButton> button;
  engine::Ref<engine::TextLabel> timeDisplay;
  int32_t secondsLeft = 0;

  // Hiding stops the countdown.
  void SetActive(bool active);
  void SetDelivery(int32_t skipPrice, int32_t seconds);
  void Tick();
  void SkipDeliveryAction();

 private:
  void ShowTime();
};
