#pragma once
// The current car's upgrades by type and stage. So far a bare pane
// registered under its type; its contents come with its own screen.

#include <cstdint>
#include <string>

#include "content/upgrade_type.h"

#include "menu/control/pane.h"

class UpgradePane : public Pane {
 public:
  UpgradePane() { type = PaneType::Upgrades; }
  // That car becomes current and that upgrade is chosen when the pane shows.
  void SetFor(const std::string& carId, UpgradeType type, int32_t level) {
    chosenCarId = carId;
    chosenType = type;
    chosenLevel = level;
  }
  std::string chosenCarId;
  UpgradeType chosenType = UpgradeType::Engine;
  int32_t chosenLevel = 0;
};
