#include "garage/changeable_stat_display.h"

#include <cstdlib>
#include <string>

#include "engine/world/game_object.h"

void ChangeableStatDisplay::Set(int32_t value, int32_t change) {
  if (engine::TextLabel* label = valueDisplay.Get()) label->SetText(std::to_string(value));
  engine::TextLabel* changeLabel = changeDisplay.Get();
  if (!changeLabel) return;
  // No change hides the change and leaves its text as it was.
  changeLabel->gameObject().SetActive(change != 0);
  if (change != 0) changeLabel->SetText(std::to_string(std::abs(static_cast<int64_t>(change))));
}
