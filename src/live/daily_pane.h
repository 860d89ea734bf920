#pragma once
// The daily races' chain and its countdown. So far a bare pane
// registered under its type; its contents come with its own screen.

#include "menu/control/pane.h"

class DailyPane : public Pane {
 public:
  DailyPane() { type = PaneType::Daily; }
};
