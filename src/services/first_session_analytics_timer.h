#pragma once
// Made once, in the first session, under the persistent anchor: every 15 s
// of game time, for six minutes, it adds the time played to one of three
// pending analytics events ("2_minutes" to 2:00, "4_minutes" to 4:00,
// "6_minutes" to 6:00, each key first_<minutes>_<seconds>) and sends the
// previous event when the time moves into the next one. The last stays
// pending until the game goes to the background or quits.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/world/component.h"
#include "engine/world/method_table.h"

class FirstSessionAnalyticsTimer : public engine::Behaviour {
  CALLABLE_METHODS(FirstSessionAnalyticsTimer, engine::Behaviour, Tick)

 public:
  static constexpr std::string_view typeName = "FirstSessionAnalyticsTimer";
  static constexpr float kTickSeconds = 15;
  static constexpr int32_t kTicks = 24;

  void Tick();

  int32_t tickCount = 0;
  int32_t elapsedSeconds = 0;
  int32_t elapsedMinutes = 0;
  // Empty before the first tick.
  std::string currentEventName;

 protected:
  void Start() override;
};
