#pragma once
// The results of the race just run, with its reward. So far a bare pane
// registered under its type; its contents come with its own screen.

#include "menu/control/pane.h"

class ResultsPane : public Pane {
 public:
  ResultsPane() { type = PaneType::Results; }
};
