#pragma once
// The current car's paint, decals, body kits and plate. So far a bare pane
// registered under its type; its contents come with its own screen.

#include "menu/control/pane.h"

class CustomizeCarPane : public Pane {
 public:
  CustomizeCarPane() { type = PaneType::Customize; }
};
