#pragma once
// The sound of the finish card. It is kept through the scene loads that
// follow the card, so it plays out over the change of scenes, and removes
// itself once its source has stopped: one race, one object, not one more per
// race for the rest of the run.

#include <string_view>

#include "engine/world/component.h"

class RaceFinishedSound : public engine::Behaviour {
 public:
  static constexpr std::string_view typeName = "RaceFinishedSound";

 private:
  void Update() override;
};
