#pragma once
// The options: music, sound, notifications and the language. So far a bare pane
// registered under its type; its contents come with its own screen.

#include "menu/control/pane.h"

class OptionsPane : public Pane {
 public:
  OptionsPane() { type = PaneType::Options; }
};
