#include "live/delivery_button_group.h"

#include "core/behaviour_extensions.h"
#include "engine/world/game_object.h"
#include "text/format_helper.h"

void DeliveryButtonGroup::SetActive(bool active) {
  if (!active) BehaviourExtensions::CancelInvoke(*this, METHOD_NAME(DeliveryButtonGroup, Tick));
  gameObject().SetActive(active);
}

void DeliveryButtonGroup::SetDelivery(int32_t skipPrice, int32_t seconds) {
  secondsLeft = seconds < 0 ? 0 : seconds;
  if (priceLabel) priceLabel->SetText(FormatHelper::FormatNumber(skipPrice));
  ShowTime();
  if (secondsLeft >= 1)
    BehaviourExtensions::ReinvokeRepeating(*this, METHOD_NAME(DeliveryButtonGroup, Tick), 1, 1);
  else
    BehaviourExtensions::CancelInvoke(*this, METHOD_NAME(DeliveryButtonGroup, Tick));
}

void DeliveryButtonGroup::Tick() {
  if (secondsLeft > 0) --secondsLeft;
  ShowTime();
  if (secondsLeft == 0) BehaviourExtensions::CancelInvoke(*this, METHOD_NAME(DeliveryButtonGroup, Tick));
}

void DeliveryButtonGroup::ShowTime() {
  if (timeLabel) timeLabel->SetText(FormatHelper::FormatSeconds(static_cast<float>(secondsLeft)));
}
