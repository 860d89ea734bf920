#pragma once
// The daily race's countdown, ticking once a second down to 0:00.

#include <cstdint>
#include <string_view>

#include "engine/render/text_label.h"
#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "text/string_label.h"

class DailyRaceCooldownDisplay : public engine::Behaviour {
  CALLABLE_METHODS(DailyRaceCooldownDisplay, engine::Behaviour, Tick)

 public:
  static constexpr std::string_view RepeatTextId = "map_repeat_race";
  static constexpr std::string_view NextTextId = "map_next_race_delay";

  void SetForRepeat();
  void SetForNext();
  // Hiding stops the tick.
  void SetActive(bool active);
  // Counts down from that many seconds (at least 1).
  void Set(int32_t seconds);
  void Refresh();
  void Tick();

  engine::Ref<engine::TextLabel> display;
  engine::Ref<StringLabel> label;
  int32_t secondsLeft = 0;
};
