/*
 * Counts secondsLeft down through a repeating Tick and writes it to the time label. Set starts the
 * count, Tick ends it at zero, and the caption is chosen separately by SetForRepeat or SetForNext.
 */
#include "map/pages/daily_race_cooldown_display.h"

#include <algorithm>

#include "core/behaviour_extensions.h"
#include "engine/world/game_object.h"
#include "text/format_helper.h"

void DailyRaceCooldownDisplay::SetForRepeat() {
  if (StringLabel* caption = label.Get()) caption->RefreshWithId(std::string(RepeatTextId));
}

void DailyRaceCooldownDisplay::SetForNext() {
  if (StringLabel* caption = label.Get()) caption->RefreshWithId(std::string(NextTextId));
}

void DailyRaceCooldownDisplay::SetActive(bool active) {
  if (!active) CancelInvoke(METHOD_NAME(DailyRaceCooldownDisplay, Tick));
  gameObject().SetActive(active);
}

void DailyRaceCooldownDisplay::Set(int32_t seconds) {
  secondsLeft = seconds;
  // Restarting the repeat keeps a second Set from adding another tick beside the first; the full
  // count shows at once through Refresh.
  BehaviourExtensions::ReinvokeRepeating(*this, METHOD_NAME(DailyRaceCooldownDisplay, Tick), 1, 1);
  Refresh();
}

void DailyRaceCooldownDisplay::Refresh() {
  if (engine::TextLabel* time = display.Get())
    time->SetText(FormatHelper::FormatSeconds(static_cast<float>(secondsLeft)));
}

void DailyRaceCooldownDisplay::Tick() {
  secondsLeft -= 1;
  // From 2 the label shows 2, 1, 0, and then the repeat is cancelled, so the count never goes
  // below zero.
  if (secondsLeft <= 0) {
    secondsLeft = 0;
    CancelInvoke(METHOD_NAME(DailyRaceCooldownDisplay, Tick));
  }
  Refresh();
}
