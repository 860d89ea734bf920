#pragma once
// The player's own cars, tier by tier. So far a bare pane
// registered under its type; its contents come with its own screen.

#include "menu/control/pane.h"

class GaragePane : public Pane {
 public:
  GaragePane() { type = PaneType::Garage; }
};
