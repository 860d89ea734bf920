#pragma once
// The mechanic: power boosts for the next races, and fuel. So far a bare pane
// registered under its type; its contents come with its own screen.

#include "core/mechanic_pane_mode.h"

#include "menu/control/pane.h"

class MechanicPane : public Pane {
 public:
  MechanicPane() { type = PaneType::Mechanic; }
  // What the pane offers the next time it shows.
  void SetMode(MechanicPaneMode next) { mode = next; }
  MechanicPaneMode mode = MechanicPaneMode::Race;
};
