#pragma once
// The dealer, where cars are browsed and bought. So far a bare pane
// registered under its type; its contents come with its own screen.

#include "menu/control/pane.h"

class DealerPane : public Pane {
 public:
  DealerPane() { type = PaneType::CarShop; }
  // The dealer was opened from the main screen (it then opens on the
  // player's own tier).
  void EnteredFromMain() { enteredFromMain = true; }
  bool enteredFromMain = false;
};
