#pragma once
// The main screen, the root of the pane stack. So far a bare pane
// registered under its type; its contents come with its own screen.

#include "menu/control/pane.h"

class MainPane : public Pane {
 public:
  MainPane() { type = PaneType::Main; }
};
