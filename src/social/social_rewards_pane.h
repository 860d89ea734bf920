#pragma once
// The gift centre. So far a bare pane
// registered under its type; its contents come with its own screen.

#include "menu/control/pane.h"

class SocialRewardsPane : public Pane {
 public:
  SocialRewardsPane() { type = PaneType::SocialRewards; }
};
