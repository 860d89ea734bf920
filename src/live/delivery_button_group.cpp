/*
 * Counts a delivery's remaining seconds down on a label, beside a button priced at what skipping
 * costs. SetDelivery starts the one-second Tick, and Tick stops itself at zero.
 */
#include "live/delivery_button_group.h"

#include "content/price.h"
#include "core/behaviour_extensions.h"
#include "engine/world/game_object.h"
#include "text/format_helper.h"

// Showing the group doesn't restart a countdown that hiding stopped; SetDelivery has to be called
// again for that.
void DeliveryButtonGroup::SetActive(bool active) {
  if (!active) BehaviourExtensions::CancelInvoke(*this, METHOD_NAME(DeliveryButtonGroup, Tick));
  gameObject().SetActive(active);
}

void DeliveryButtonGroup::SetDelivery(int32_t skipPrice, int32_t seconds) {
  secondsLeft = seconds < 0 ? 0 : seconds;
  if (PriceButton* skip = button.Get()) skip->Set(Price(0, skipPrice));
  ShowTime();
  // A wait of 0 or less still cancels, since a tick from an earlier delivery may be pending.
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

void DeliveryButtonGroup::SkipDeliveryAction() {
  if (engine::Behaviour* target = control.Get()) target->Invoke(engine::MethodName("SkipDeliveryAction"), 0);
}

void DeliveryButtonGroup::ShowTime() {
  if (timeDisplay) timeDisplay->SetText(FormatHelper::FormatSeconds(static_cast<float>(secondsLeft)));
}
