#pragma once
// The fuel refill: one unit of spent fuel comes back per refill period (the
// game data's fuelRefillSeconds) while the game runs. The time the game spent
// closed or in the background, the timer's stored state and its notification
// join it with the live features.

#include <cstdint>
#include <string_view>

#include "engine/world/component.h"
#include "engine/world/method_table.h"

class FreeFuelTimer : public engine::Behaviour {
  CALLABLE_METHODS(FreeFuelTimer, engine::Behaviour, Refill)

 public:
  static constexpr std::string_view typeName = "FreeFuelTimer";

  // Unless it exists: the timer under the persistent anchor, started with
  // the game data's period.
  static void Create();
  // Null before Create.
  static FreeFuelTimer* Instance();

  // A period of less than a second is refused (logged): the timer stops.
  void StartTimer(int32_t seconds);
  // One unit back, unless the tank is full.
  void Refill();

  int32_t RefillSeconds() const { return refillSeconds; }
  // Whole seconds until the next unit comes; negative when none is pending
  // (the timer is stopped).
  int32_t NextRefillSeconds() const;

 private:
  int32_t refillSeconds = 0;
  // Game time of the next refill.
  double nextRefillTime = 0;
};
