#pragma once
// The race map: the tiers, their races and the race information bar. So far a bare pane
// registered under its type; its contents come with its own screen.

#include "menu/control/pane.h"

class MapPane : public Pane {
 public:
  MapPane() { type = PaneType::Map; }
};
