#pragma once
// The daily races' chain and its countdown. So far a bare pane
// registered under its type; its contents come with its own screen.

#include "engine/world/resettable_static.h"
#include "menu/control/pane.h"

class DailyPane : public Pane {
 public:
  DailyPane() { type = PaneType::Daily; }

  // The pane plays its win animation the next time it is shown.
  static void SetForAnimation() { PlayWinAnimation() = true; }
  static bool& PlayWinAnimation() { return engine::ResettableStatic<DailyPane, bool>(); }
};
