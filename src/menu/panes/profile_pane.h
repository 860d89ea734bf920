#pragma once
// The player's statistics, best times and cars. So far a bare pane
// registered under its type; its contents come with its own screen.

#include "menu/control/pane.h"

class ProfilePane : public Pane {
 public:
  ProfilePane() { type = PaneType::Profile; }
};
