#pragma once
// A delivery's countdown with the premium price of skipping it; the seconds
// count down once a second while the group shows.

#include <cstdint>

#include "engine/render/text_label.h"
#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"

class DeliveryButtonGroup : public engine::Behaviour {
  CALLABLE_METHODS(DeliveryButtonGroup, engine::Behaviour, Tick)

 public:
  engine::Ref<engine::TextLabel> priceLabel;
  engine::Ref<engine::TextLabel> timeLabel;
  int32_t secondsLeft = 0;

  // Hiding stops the countdown.
  void SetActive(bool active);
  void SetDelivery(int32_t skipPrice, int32_t seconds);
  void Tick();

 private:
  void ShowTime();
};
