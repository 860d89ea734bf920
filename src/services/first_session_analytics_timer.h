#pragma once
// Made once, in the first session, under the persistent anchor: it keeps the
// time the first session has run, for the first-session time events. The
// events themselves come with the analytics network's client.

#include <string_view>

#include "engine/world/component.h"

class FirstSessionAnalyticsTimer : public engine::Behaviour {
 public:
  static constexpr std::string_view typeName = "FirstSessionAnalyticsTimer";
  // Seconds of play since it was made.
  float elapsed = 0;

 protected:
  void Update() override;
};
